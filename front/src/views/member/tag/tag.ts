// The member tags list and form.

import { MemberTagApi } from '@/api/member/tag'
import type { MemberTagVO } from '@/api/member/tag'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'

export const tagList: CrudListDescriptor<MemberTagVO> = {
  name: '会员标签',
  api: MemberTagApi,
  permission: 'member:tag',
  striped: true,
  actionsWidth: 150,
  filters: [
    { field: 'name', label: '标签名称', kind: 'input', placeholder: '请输入标签名称' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号', width: 150 },
    { field: 'name', label: '标签名称', minWidth: 160 },
    { field: 'createTime', label: '创建时间', kind: 'date', width: 180 },
  ],
}

export const tagForm: CrudFormDescriptor<MemberTagVO> = {
  api: MemberTagApi,
  labelWidth: '100px',
  initial: () => ({ id: undefined, name: '' }),
  fields: [{ field: 'name', label: '标签名称', kind: 'input', placeholder: '请输入标签名称' }],
  rules: { name: [{ required: true, message: '标签名称不能为空', trigger: 'blur' }] },
}
