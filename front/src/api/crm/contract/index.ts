// Contracts: sales to a customer, optionally taken over from an opportunity, approved through the
// workflow and then collected through receivables.

import { crudApi } from '@/api/crud'
import type { PageResult } from '@/api/crud'
import { request } from '@/config/axios'

/** A product line of a contract (decimal yuan); `contractPrice` is the agreed price. */
export interface ContractProductVO {
  id?: number
  productId?: number
  productName?: string
  productNo?: string
  productUnit?: number
  productPrice?: number
  contractPrice?: number
  count?: number
  totalPrice?: number
}

/** `CRM_AUDIT_STATUS`: a draft may be edited and submitted; the others follow their approval. */
export const ContractAuditStatus = {
  DRAFT: 0,
  PROCESS: 10,
  APPROVE: 20,
  REJECT: 30,
} as const

export interface ContractVO {
  id?: number
  /** Given by the server on save. */
  no?: string
  name: string
  customerId?: number
  customerName?: string
  businessId?: number
  businessName?: string
  orderDate?: number
  startTime?: number
  endTime?: number
  /** The company's signatory (a user). */
  signUserId?: number
  signUserName?: string
  /** The customer's signatory (a contact of that customer). */
  signContactId?: number
  contactName?: string
  ownerUserId?: number
  ownerUserName?: string
  ownerUserDeptName?: string
  discountPercent?: number
  totalProductPrice?: number
  totalPrice?: number
  /** Received so far (approved receivables). */
  totalReceivablePrice?: number
  remark?: string
  auditStatus?: number
  processInstanceId?: string | number
  products?: ContractProductVO[]
  contactLastTime?: number
  creatorName?: string
  createTime?: number
  updateTime?: number
}

export const ContractApi = crudApi<ContractVO>('/crm/contract')

export const getContractPageByCustomer = (params: { pageNo: number; pageSize: number; customerId: number }) =>
  request.get<PageResult<ContractVO>>({ url: '/crm/contract/page-by-customer', params })

export const getContractPageByBusiness = (params: { pageNo: number; pageSize: number; businessId: number }) =>
  request.get<PageResult<ContractVO>>({ url: '/crm/contract/page-by-business', params })

/** A customer's contracts for the receivable forms. */
export const getContractSimpleList = (customerId: number) =>
  request.get<ContractVO[]>({ url: '/crm/contract/simple-list', params: { customerId } })

/** Starts the contract's approval (drafts only). */
export const submitContract = (id: number) => request.put<boolean>({ url: '/crm/contract/submit', params: { id } })

/** Contracts of the user awaiting approval, for the to-do page. */
export const getContractAuditCount = () => request.get<number>({ url: '/crm/contract/audit-count' })

/** Approved contracts of the user that end within the reminder days, for the to-do page. */
export const getContractRemindCount = () => request.get<number>({ url: '/crm/contract/remind-count' })
