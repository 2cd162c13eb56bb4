// Which menus and which departments' data a role gives its users.

import type { Id } from '@/api/crud'
import { request } from '@/config/axios'

export interface RoleMenuAssignment {
  roleId: Id
  menuIds: number[]
}

export interface RoleDataScopeAssignment {
  roleId: Id
  dataScope: number
  dataScopeDeptIds: number[]
}

export function getRoleMenuList(roleId: Id): Promise<number[]> {
  return request.get<number[]>({ url: '/system/permission/list-role-menus', params: { roleId } })
}

export function assignRoleMenu(data: RoleMenuAssignment): Promise<boolean> {
  return request.post<boolean>({ url: '/system/permission/assign-role-menu', data })
}

export function assignRoleDataScope(data: RoleDataScopeAssignment): Promise<boolean> {
  return request.post<boolean>({ url: '/system/permission/assign-role-data-scope', data })
}
