// The dictionary data list of one type and its form.

import type { InjectionKey, Ref } from 'vue'

import { DictDataApi } from '@/api/system/dict/dict.data'
import type { DictDataVO } from '@/api/system/dict/dict.data'
import type { CrudFormDescriptor, CrudListDescriptor, FieldOption } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

/** The type the data page now lists: a new entry takes it. */
export const CURRENT_DICT_TYPE: InjectionKey<Ref<string>> = Symbol('currentDictType')

/** How DictTag may colour a value. */
export const COLOR_TYPES: readonly FieldOption[] = [
  { value: 'default', label: '默认' },
  { value: 'primary', label: '主要' },
  { value: 'success', label: '成功' },
  { value: 'info', label: '信息' },
  { value: 'warning', label: '警告' },
  { value: 'danger', label: '危险' },
].map(({ value, label }) => ({ value, label: `${label}(${value})` }))

/** The list of the type the page was opened for (the route's `dictType`). */
export function dictDataList(dictType: string): CrudListDescriptor<DictDataVO> {
  return {
    name: '字典数据',
    api: DictDataApi,
    permission: 'system:dict',
    fixedQuery: { dictType },
    filters: [
      { field: 'label', label: '字典标签', kind: 'input', placeholder: '请输入字典标签' },
      { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '数据状态' },
    ],
    columns: [
      { field: 'id', label: '字典编码' },
      { field: 'label', label: '字典标签' },
      { field: 'value', label: '字典键值' },
      { field: 'sort', label: '字典排序' },
      { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
      { field: 'colorType', label: '颜色类型' },
      { field: 'cssClass', label: 'CSS Class' },
      { field: 'remark', label: '备注', tooltip: true },
      { field: 'createTime', label: '创建时间', kind: 'date' },
    ],
    actions: { edit: ' 修改 ' },
    exportable: true,
  }
}

export const dictDataForm: CrudFormDescriptor<DictDataVO> = {
  api: DictDataApi,
  initial: () => ({
    id: undefined,
    dictType: '',
    label: '',
    value: '',
    sort: undefined,
    status: EnableStatus.ENABLE,
    colorType: '',
    cssClass: '',
    remark: '',
  }),
  fields: [
    { field: 'dictType', label: '字典类型', kind: 'input', placeholder: '请输入参数名称', fixedOnUpdate: true },
    { field: 'label', label: '数据标签', kind: 'input', placeholder: '请输入数据标签' },
    { field: 'value', label: '数据键值', kind: 'input', placeholder: '请输入数据键值' },
    { field: 'sort', label: '显示排序', kind: 'number', props: { min: 0 } },
    { field: 'status', label: '状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'colorType', label: '颜色类型', kind: 'select', options: [...COLOR_TYPES] },
    { field: 'cssClass', label: 'CSS Class', kind: 'input', placeholder: '请输入 CSS Class' },
    { field: 'remark', label: '备注', kind: 'textarea', placeholder: '请输入内容' },
  ],
  rules: {
    label: [{ required: true, message: '数据标签不能为空', trigger: 'blur' }],
    value: [{ required: true, message: '数据键值不能为空', trigger: 'blur' }],
    sort: [{ required: true, message: '数据顺序不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '状态不能为空', trigger: 'change' }],
  },
}
