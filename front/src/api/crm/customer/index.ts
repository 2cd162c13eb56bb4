// Customers: owned by sales staff; a customer without owner lies in the public pool.

import { crudApi } from '@/api/crud'
import type { ClueVO } from '@/api/crm/clue'
import { request } from '@/config/axios'

export interface CustomerVO extends Omit<ClueVO, 'transformStatus'> {
  lockStatus?: boolean
  dealStatus?: boolean
  /** Days left before the pool rules move the customer into the pool. */
  poolDay?: number | null
}

export const CustomerApi = crudApi<CustomerVO>('/crm/customer')

export const updateCustomerDealStatus = (id: number, dealStatus: boolean) =>
  request.put<boolean>({ url: '/crm/customer/update-deal-status', params: { id, dealStatus } })

export const lockCustomer = (id: number, lockStatus: boolean) => request.put<boolean>({ url: '/crm/customer/lock', data: { id, lockStatus } })

/** Claims pool customers for the signed-in user: the server reads `ids` comma-joined from the query. */
export const receiveCustomer = (ids: number[]) => request.put<boolean>({ url: '/crm/customer/receive', params: { ids: ids.join(',') } })

/** Hands pool customers to an owner: `ids` as a list in the body. */
export const distributeCustomer = (ids: number[], ownerUserId: number) =>
  request.put<boolean>({ url: '/crm/customer/distribute', data: { ids, ownerUserId } })

export const putCustomerPool = (id: number) => request.put<boolean>({ url: '/crm/customer/put-pool', params: { id } })

/** What an import did: names created and updated, and each refused name with its reason. */
export interface CustomerImportResult {
  createCustomerNames?: string[]
  updateCustomerNames?: string[]
  failureCustomerNames?: Record<string, string>
}

export const importCustomerTemplate = () => request.download({ url: '/crm/customer/get-import-template' })

/** Sends the workbook with the update choice and the owner of new customers. */
export const importCustomer = (data: { file: File; updateSupport: boolean; ownerUserId?: number }) =>
  request.upload<CustomerImportResult>({ url: '/crm/customer/import', data })
