// The dictionary type list and form.

import { DictTypeApi } from '@/api/system/dict/dict.type'
import type { DictTypeVO } from '@/api/system/dict/dict.type'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

export const dictTypeList: CrudListDescriptor<DictTypeVO> = {
  name: '字典类型',
  api: DictTypeApi,
  permission: 'system:dict',
  filters: [
    { field: 'name', label: '字典名称', kind: 'input', placeholder: '请输入字典名称' },
    { field: 'type', label: '字典类型', kind: 'input', placeholder: '请输入字典类型' },
    { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择字典状态' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '字典编号' },
    { field: 'name', label: '字典名称', tooltip: true },
    { field: 'type', label: '字典类型', width: 300 },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'remark', label: '备注' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  actions: { edit: ' 修改 ' },
  exportable: true,
}

export const dictTypeForm: CrudFormDescriptor<DictTypeVO> = {
  api: DictTypeApi,
  initial: () => ({ id: undefined, name: '', type: '', status: EnableStatus.ENABLE, remark: '' }),
  fields: [
    { field: 'name', label: '字典名称', kind: 'input', placeholder: '请输入字典名称' },
    { field: 'type', label: '字典类型', kind: 'input', placeholder: '请输入参数名称', fixedOnUpdate: true },
    { field: 'status', label: '状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'remark', label: '备注', kind: 'textarea', placeholder: '请输入内容' },
  ],
  rules: {
    name: [{ required: true, message: '字典名称不能为空', trigger: 'blur' }],
    type: [{ required: true, message: '字典类型不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '状态不能为空', trigger: 'change' }],
  },
}

/** The route of a type's data page (a hidden menu page with the parameter `dictType`). */
export function dictDataPath(type: string): string {
  return `/dict/type/data/${encodeURIComponent(type)}`
}
