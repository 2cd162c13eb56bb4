// The followers of the chosen account.

import { UserApi } from '@/api/mp/user'
import type { UserVO } from '@/api/mp/user'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'

import { accountScopedList, NO_ACCOUNT } from '../components/accountScope'

export const userList: CrudListDescriptor<UserVO> = {
  name: '公众号粉丝',
  api: UserApi,
  permission: 'mp:user',
  ...accountScopedList(),
  filters: [
    { field: 'openid', label: '用户标识', kind: 'input', placeholder: '请输入用户标识' },
    { field: 'nickname', label: '昵称', kind: 'input', placeholder: '请输入昵称' },
  ],
  columns: [
    { field: 'id', label: '编号' },
    { field: 'openid', label: '用户标识', width: 260 },
    { field: 'nickname', label: '昵称' },
    { field: 'remark', label: '备注' },
    { field: 'tagIds', label: '标签' },
    { field: 'subscribeStatus', label: '订阅状态' },
    { field: 'subscribeTime', label: '订阅时间', kind: 'date' },
  ],
  actions: { create: false, edit: ' 修改 ', delete: false },
}

export const userForm: CrudFormDescriptor<UserVO> = {
  api: UserApi,
  titles: { update: '修改' },
  initial: () => ({ id: undefined, openid: '', nickname: '', avatar: '', remark: '', tagIds: [], subscribeStatus: 0, accountId: NO_ACCOUNT }),
  fields: [
    { field: 'nickname', label: '昵称', kind: 'input', placeholder: '请输入昵称' },
    { field: 'remark', label: '备注', kind: 'input', placeholder: '请输入备注' },
    { field: 'tagIds', label: '标签', kind: 'select', placeholder: '请选择标签' },
  ],
}

/** The names of a follower's tags among its account's tags, joined by a non-breaking space. */
export function tagNames(tagIds: readonly number[] | null | undefined, tags: readonly { tagId?: number; name: string }[]): string {
  return (tagIds ?? []).map((id) => tags.find((tag) => tag.tagId === id)?.name ?? '').join('\u00a0')
}
