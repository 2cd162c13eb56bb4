// Opportunities: possible sales to a customer, with product lines, a discount and a stage.

import { crudApi } from '@/api/crud'
import type { PageResult } from '@/api/crud'
import { request } from '@/config/axios'

/** A product line of an opportunity (decimal yuan). */
export interface BusinessProductVO {
  id?: number
  productId?: number
  productName?: string
  productNo?: string
  productUnit?: number
  productPrice?: number
  businessPrice?: number
  count?: number
  totalPrice?: number
}

export interface BusinessVO {
  id?: number
  name: string
  customerId?: number
  customerName?: string
  ownerUserId?: number
  ownerUserName?: string
  ownerUserDeptName?: string
  statusTypeId?: number
  statusTypeName?: string
  statusId?: number
  statusName?: string
  /** Empty while open; 1 won, 2 lost, 3 invalid. */
  endStatus?: number | null
  dealTime?: number
  discountPercent?: number
  totalProductPrice?: number
  totalPrice?: number
  remark?: string
  products?: BusinessProductVO[]
  contactNextTime?: number
  contactLastTime?: number
  creatorName?: string
  createTime?: number
  updateTime?: number
  /** On create: link the new opportunity to this contact. */
  contactId?: number
}

export const BusinessApi = crudApi<BusinessVO>('/crm/business')

export const getBusinessPageByCustomer = (params: { pageNo: number; pageSize: number; customerId: number; name?: string }) =>
  request.get<PageResult<BusinessVO>>({ url: '/crm/business/page-by-customer', params })

export const getBusinessPageByContact = (params: { pageNo: number; pageSize: number; contactId: number }) =>
  request.get<PageResult<BusinessVO>>({ url: '/crm/business/page-by-contact', params })

export const getSimpleBusinessList = () => request.get<Array<{ id: number; name: string }>>({ url: '/crm/business/simple-all-list' })

/** Either a stage of the group (`statusId`) or an end stage (`endStatus`). */
export const updateBusinessStatus = (data: { id: number; statusId?: number; endStatus?: number }) =>
  request.put<boolean>({ url: '/crm/business/update-status', data })
