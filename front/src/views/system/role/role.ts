// The role list and form.

import { RoleApi } from '@/api/system/role'
import type { RoleVO } from '@/api/system/role'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

export const roleList: CrudListDescriptor<RoleVO> = {
  name: '角色列表',
  api: RoleApi,
  permission: 'system:role',
  filters: [
    { field: 'name', label: '角色名称', kind: 'input', placeholder: '请输入角色名称' },
    { field: 'code', label: '角色标识', kind: 'input', placeholder: '请输入角色标识' },
    { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择状态' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '角色编号' },
    { field: 'name', label: '角色名称' },
    { field: 'type', label: '角色类型', kind: 'dict', dictType: DICT_TYPE.SYSTEM_ROLE_TYPE },
    { field: 'code', label: '角色标识' },
    { field: 'sort', label: '显示顺序' },
    { field: 'remark', label: '备注' },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  exportable: true,
  actionsWidth: 300,
}

export const roleForm: CrudFormDescriptor<RoleVO> = {
  api: RoleApi,
  initial: () => ({ id: undefined, name: '', code: '', sort: undefined, status: EnableStatus.ENABLE, remark: '' }),
  fields: [
    { field: 'name', label: '角色名称', kind: 'input', placeholder: '请输入角色名称' },
    { field: 'code', label: '角色标识', kind: 'input', placeholder: '请输入角色标识' },
    { field: 'sort', label: '显示顺序', kind: 'input', placeholder: '请输入显示顺序' },
    { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择状态' },
    { field: 'remark', label: '备注', kind: 'textarea', placeholder: '请输备注' },
  ],
  rules: {
    name: [{ required: true, message: '角色名称不能为空', trigger: 'blur' }],
    code: [{ required: true, message: '角色标识不能为空', trigger: 'change' }],
    sort: [{ required: true, message: '显示顺序不能为空', trigger: 'change' }],
    status: [{ required: true, message: '状态不能为空', trigger: 'change' }],
  },
}
