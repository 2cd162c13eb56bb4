// Tenant packages: named sets of menus a school may use.

import { crudApi } from '@/api/crud'

export interface TenantPackageVO {
  id?: number
  name: string
  status: number
  remark: string
  menuIds: number[]
  createTime?: number
}

export const TenantPackageApi = crudApi<TenantPackageVO>('/system/tenant-package')

