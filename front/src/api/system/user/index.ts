// The console's users: list, form, password reset, status, roles, export and import.

import { crudApi } from '@/api/crud'
import type { Id } from '@/api/crud'
import { request } from '@/config/axios'
import type { ServerEnvelope } from '@/config/axios'

export interface UserVO {
  id?: number
  username: string
  /** Only when creating. */
  password?: string
  nickname: string
  deptId?: number
  deptName?: string
  postIds: number[]
  roleIds: number[]
  mobile: string
  email: string
  sex?: number
  status: number
  remark: string
  /** Always "0" on the user page (console staff). */
  userType: string
  createTime?: number
}

/** What an import created, updated and refused (name → reason). */
export interface UserImportResult {
  createUsernames: string[]
  updateUsernames: string[]
  failureUsernames: Record<string, string>
}

/** Path of the import below the REST base; the page uploads to it with its own headers. */
export const USER_IMPORT_PATH = '/system/student/import'

export const UserApi = crudApi<UserVO>('/system/user', { export: 'export' })

export function resetUserPassword(id: Id, password: string): Promise<boolean> {
  return request.put<boolean>({ url: '/system/user/update-password', data: { id, password } })
}

/** The import template's bytes, or the server's envelope when it answered with an error. */
export function importUserTemplate(): Promise<Blob | ServerEnvelope> {
  return request.download({ url: '/system/user/get-import-template' })
}

export function getUserRoles(userId: Id): Promise<number[]> {
  return request.get<number[]>({ url: '/system/permission/list-user-roles', params: { userId } })
}

export function assignUserRole(userId: Id, roleIds: number[]): Promise<boolean> {
  return request.post<boolean>({ url: '/system/permission/assign-user-role', data: { userId, roleIds } })
}

/** A user as pickers list them. */
export interface UserSimpleVO {
  id: number
  nickname: string
  avatar?: string | null
  deptId?: number | null
}

/** Every enabled user, for pickers. */
export const getSimpleUserList = () => request.get<UserSimpleVO[]>({ url: '/system/user/simple-list' })
