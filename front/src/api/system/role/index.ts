// The console's roles: list, form, export and the role options of the user pages.

import { crudApi } from '@/api/crud'

export interface RoleVO {
  id?: number
  name: string
  code: string
  /** `SYSTEM_ROLE_TYPE`, set by the server. */
  type?: number
  sort?: number
  /** `COMMON_STATUS`: 0 enabled, 1 disabled. */
  status: number
  remark: string
  /** `SYSTEM_DATA_SCOPE`. */
  dataScope?: number
  dataScopeDeptIds?: number[]
  createTime?: number
}

export const RoleApi = crudApi<RoleVO>('/system/role')

export const getSimpleRoleList = () => RoleApi.simpleList()
