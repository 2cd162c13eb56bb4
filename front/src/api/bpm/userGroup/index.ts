// User groups: named sets of users that task candidates may name.
import { crudApi } from '@/api/crud'
import type { Id } from '@/api/crud'

export interface UserGroupVO {
  id?: number
  name: string
  description?: string
  userIds: number[]
  /** `COMMON_STATUS`: 0 enabled. */
  status: number
  createTime?: number
}

export const UserGroupApi = crudApi<UserGroupVO>('/bpm/user-group')

export const getUserGroupPage = (params: object) => UserGroupApi.page(params)
export const getUserGroup = (id: Id) => UserGroupApi.get(id)
export const createUserGroup = (data: UserGroupVO) => UserGroupApi.create(data)
export const updateUserGroup = (data: UserGroupVO) => UserGroupApi.update(data)
export const deleteUserGroup = (id: Id) => UserGroupApi.delete(id)
export const getUserGroupSimpleList = () => UserGroupApi.simpleList()
