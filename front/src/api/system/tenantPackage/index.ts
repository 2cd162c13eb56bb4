// Tenant packages: named sets of menus a school may use.

import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

export interface TenantPackageVO {
  id?: number
  name: string
  status: number
  remark: string
  menuIds: number[]
  createTime?: number
}

export const TenantPackageApi = crudApi<TenantPackageVO>('/system/tenant-package')

/** A menu of the package tree. */
export interface MenuOption {
  id: number
  parentId: number
  name: string
}

/** Every menu, flat, for the package's check-box tree. */
export function getMenuOptions(): Promise<MenuOption[]> {
  return request.get<MenuOption[]>({ url: '/system/menu/simple-list' })
}
