// Ownership limits: how many customers a person may own (type 1) or lock (type 2).

import { crudApi } from '@/api/crud'

export enum LimitConfType {
  CUSTOMER_QUANTITY_LIMIT = 1,
  CUSTOMER_LOCK_LIMIT = 2,
}

export interface CustomerLimitConfigVO {
  id?: number
  type?: LimitConfType
  userIds?: number[]
  deptIds?: number[]
  users?: Array<{ id: number; nickname: string }>
  depts?: Array<{ id: number; name: string }>
  maxCount?: number
  dealCountEnabled?: boolean
  createTime?: number
}

export const CustomerLimitConfigApi = crudApi<CustomerLimitConfigVO>('/crm/customer-limit-config')
