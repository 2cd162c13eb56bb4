// The pool rules: when the server moves customers not followed up or not won into the pool.

import { request } from '@/config/axios'

export interface CustomerPoolConfigVO {
  enabled?: boolean
  contactExpireDays?: number
  dealExpireDays?: number
  notifyEnabled?: boolean
  notifyDays?: number
}

/** The saved rules, or null before anyone saved them. */
export const getCustomerPoolConfig = () => request.get<CustomerPoolConfigVO | null>({ url: '/crm/customer-pool-config/get' })

export const saveCustomerPoolConfig = (data: CustomerPoolConfigVO) => request.put<boolean>({ url: '/crm/customer-pool-config/save', data })
