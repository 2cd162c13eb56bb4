// The follower tags of the chosen account.

import { TagApi } from '@/api/mp/tag'
import type { TagVO } from '@/api/mp/tag'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'

import { accountScopedList, NO_ACCOUNT } from '../components/accountScope'

export const tagList: CrudListDescriptor<TagVO> = {
  name: '公众号标签',
  api: TagApi,
  permission: 'mp:tag',
  ...accountScopedList(),
  filters: [],
  columns: [
    { field: 'id', label: '编号' },
    { field: 'name', label: '标签名称' },
    { field: 'count', label: '粉丝数' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  actions: { edit: ' 修改 ' },
}

export const tagForm: CrudFormDescriptor<TagVO> = {
  api: TagApi,
  initial: () => ({ id: undefined, accountId: NO_ACCOUNT, name: '' }),
  fields: [{ field: 'name', label: '标签名称', kind: 'input', placeholder: '请输入标签名称' }],
  rules: { name: [{ required: true, message: '请输入标签名称', trigger: 'blur' }] },
}
