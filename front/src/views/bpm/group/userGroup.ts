// User groups: list and form. Members are chosen from, and shown by, the user simple list.
import type { Ref } from 'vue'

import { UserGroupApi } from '@/api/bpm/userGroup'
import type { UserGroupVO } from '@/api/bpm/userGroup'
import type { UserSimpleVO } from '@/api/system/user'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

/** The members' nicknames; a member no longer among the users shows an empty name. */
export function memberNames(userIds: readonly number[] | null | undefined, users: readonly UserSimpleVO[]): string {
  return (userIds ?? []).map((id) => users.find((user) => user.id === id)?.nickname ?? '').join(', ')
}

export const userGroupList: CrudListDescriptor<UserGroupVO> = {
  name: '用户分组',
  api: UserGroupApi,
  permission: 'bpm:user-group',
  filters: [
    { field: 'name', label: '组名', kind: 'input', placeholder: '请输入组名' },
    { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择状态' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号' },
    { field: 'name', label: '组名' },
    { field: 'description', label: '描述' },
    { field: 'userIds', label: '成员' },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
}

/** The form, its member choices read from `users` (reloaded whenever the dialog opens). */
export function userGroupForm(users: Ref<UserSimpleVO[]>): CrudFormDescriptor<UserGroupVO> {
  return {
    api: UserGroupApi,
    labelWidth: '100px',
    initial: () => ({ id: undefined, name: '', description: '', userIds: [], status: EnableStatus.ENABLE }),
    fields: [
      { field: 'name', label: '组名', kind: 'input', placeholder: '请输入组名' },
      { field: 'description', label: '描述', kind: 'textarea', placeholder: '请输入描述' },
      {
        field: 'userIds',
        label: '成员',
        kind: 'select',
        placeholder: '请选择成员',
        options: () => users.value.map((user) => ({ label: user.nickname, value: user.id })),
        props: { multiple: true, filterable: true, reserveKeyword: false },
      },
      { field: 'status', label: '状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
    ],
    rules: {
      name: [{ required: true, message: '组名不能为空', trigger: 'blur' }],
      userIds: [{ required: true, message: '成员不能为空', trigger: 'blur' }],
      status: [{ required: true, message: '状态不能为空', trigger: 'blur' }],
    },
  }
}
