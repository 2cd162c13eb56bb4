// The member groups list and form.

import { MemberGroupApi } from '@/api/member/group'
import type { MemberGroupVO } from '@/api/member/group'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

export const groupList: CrudListDescriptor<MemberGroupVO> = {
  name: '用户分组',
  api: MemberGroupApi,
  permission: 'member:group',
  striped: true,
  actionsWidth: 150,
  filters: [
    { field: 'name', label: '分组名称', kind: 'input', placeholder: '请输入分组名称' },
    { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择状态' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号', minWidth: 60 },
    { field: 'name', label: '名称', minWidth: 120 },
    { field: 'remark', label: '备注', minWidth: 160 },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
}

export const groupForm: CrudFormDescriptor<MemberGroupVO> = {
  api: MemberGroupApi,
  labelWidth: '100px',
  initial: () => ({ id: undefined, name: '', remark: '', status: EnableStatus.ENABLE }),
  fields: [
    { field: 'name', label: '名称', kind: 'input', placeholder: '请输入名称' },
    { field: 'status', label: '状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'remark', label: '备注', kind: 'textarea', placeholder: '请输入备注' },
  ],
  rules: {
    name: [{ required: true, message: '名称不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '状态不能为空', trigger: 'blur' }],
  },
}
