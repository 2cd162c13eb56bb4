// The parameter list and form.

import { ConfigApi } from '@/api/infra/config'
import type { ConfigVO } from '@/api/infra/config'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

export const configList: CrudListDescriptor<ConfigVO> = {
  name: '参数配置',
  api: ConfigApi,
  permission: 'infra:config',
  filters: [
    { field: 'name', label: '参数名称', kind: 'input', placeholder: '请输入参数名称' },
    { field: 'key', label: '参数键名', kind: 'input', placeholder: '请输入参数键名' },
    { field: 'type', label: '系统内置', kind: 'dictSelect', dictType: DICT_TYPE.INFRA_CONFIG_TYPE, placeholder: '请选择系统内置' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '参数主键' },
    { field: 'category', label: '参数分类' },
    { field: 'name', label: '参数名称', tooltip: true },
    { field: 'key', label: '参数键名', tooltip: true },
    { field: 'value', label: '参数键值' },
    { field: 'visible', label: '是否可见', kind: 'dict', dictType: DICT_TYPE.INFRA_BOOLEAN_STRING },
    { field: 'type', label: '系统内置', kind: 'dict', dictType: DICT_TYPE.INFRA_CONFIG_TYPE },
    { field: 'remark', label: '备注', tooltip: true },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  exportable: true,
}

export const configForm: CrudFormDescriptor<ConfigVO> = {
  api: ConfigApi,
  initial: () => ({ id: undefined, category: '', name: '', key: '', value: '', visible: true, remark: '' }),
  fields: [
    { field: 'category', label: '参数分类', kind: 'input', placeholder: '请输入参数分类' },
    { field: 'name', label: '参数名称', kind: 'input', placeholder: '请输入参数名称' },
    { field: 'key', label: '参数键名', kind: 'input', placeholder: '请输入参数键名' },
    { field: 'value', label: '参数键值', kind: 'input', placeholder: '请输入参数键值' },
    { field: 'visible', label: '是否可见', kind: 'dictRadio', dictType: DICT_TYPE.INFRA_BOOLEAN_STRING, valueType: 'bool' },
    { field: 'remark', label: '备注', kind: 'textarea', placeholder: '请输入内容' },
  ],
  rules: {
    category: [{ required: true, message: '参数分类不能为空', trigger: 'blur' }],
    name: [{ required: true, message: '参数名称不能为空', trigger: 'blur' }],
    key: [{ required: true, message: '参数键名不能为空', trigger: 'blur' }],
    value: [{ required: true, message: '参数键值不能为空', trigger: 'blur' }],
    visible: [{ required: true, message: '是否可见不能为空', trigger: 'blur' }],
  },
}
