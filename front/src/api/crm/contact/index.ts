// Contacts: the people at a customer, linked to the customer's opportunities.

import { crudApi } from '@/api/crud'
import type { PageResult } from '@/api/crud'
import { request } from '@/config/axios'

export interface ContactVO {
  id?: number
  name: string
  customerId?: number
  customerName?: string
  mobile?: string
  telephone?: string
  email?: string
  wechat?: string
  qq?: string
  post?: string
  master?: boolean
  sex?: number
  parentId?: number
  parentName?: string
  areaId?: number
  areaName?: string
  detailAddress?: string
  contactNextTime?: number
  remark?: string
  ownerUserId?: number
  ownerUserName?: string
  ownerUserDeptName?: string
  contactLastTime?: number
  contactLastContent?: string
  creatorName?: string
  createTime?: number
  updateTime?: number
  /** On create: link the new contact to this opportunity. */
  businessId?: number
}

export interface ContactSimpleVO {
  id: number
  name: string
  customerId?: number
}

export const ContactApi = crudApi<ContactVO>('/crm/contact')

export const getContactPageByCustomer = (params: { pageNo: number; pageSize: number; customerId: number; name?: string }) =>
  request.get<PageResult<ContactVO>>({ url: '/crm/contact/page-by-customer', params })

export const getContactPageByBusiness = (params: { pageNo: number; pageSize: number; businessId: number }) =>
  request.get<PageResult<ContactVO>>({ url: '/crm/contact/page-by-business', params })

export const getSimpleContactList = () => request.get<ContactSimpleVO[]>({ url: '/crm/contact/simple-all-list' })

/** Contacts of an opportunity's team of people: {businessId, contactIds}. */
export interface ContactBusinessLinkVO {
  businessId: number
  contactIds: number[]
}

/** Opportunities of a contact: {contactId, businessIds}. */
export interface BusinessContactLinkVO {
  contactId: number
  businessIds: number[]
}

export const createContactBusinessList = (data: ContactBusinessLinkVO) => request.post<boolean>({ url: '/crm/contact/create-business-list2', data })

/** Unlinking sends the pairs as a JSON body of the DELETE. */
export const deleteContactBusinessList = (data: ContactBusinessLinkVO) => request.delete<boolean>({ url: '/crm/contact/delete-business-list2', data })

export const createBusinessContactList = (data: BusinessContactLinkVO) => request.post<boolean>({ url: '/crm/contact/create-business-list', data })

export const deleteBusinessContactList = (data: BusinessContactLinkVO) => request.delete<boolean>({ url: '/crm/contact/delete-business-list', data })
