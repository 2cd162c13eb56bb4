// Receivables: money received against a contract, optionally for one of its planned instalments,
// approved through the workflow like contracts.

import { crudApi } from '@/api/crud'
import type { PageResult } from '@/api/crud'
import { request } from '@/config/axios'

export interface ReceivableVO {
  id?: number
  /** Given by the server on save. */
  no?: string
  customerId?: number
  customerName?: string
  contractId?: number
  /** On reading: the contract's number and amount. */
  contract?: { id: number; no: string; totalPrice?: number } | null
  contractNo?: string
  /** The instalment received (a receivable plan). */
  planId?: number
  returnType?: number
  price?: number
  returnTime?: number
  remark?: string
  ownerUserId?: number
  ownerUserName?: string
  ownerUserDeptName?: string
  auditStatus?: number
  processInstanceId?: string | number
  creatorName?: string
  createTime?: number
  updateTime?: number
}

export const ReceivableApi = crudApi<ReceivableVO>('/crm/receivable')

/** A customer's receivables, of one contract when `contractId` is given. */
export const getReceivablePageByCustomer = (params: { pageNo: number; pageSize: number; customerId: number; contractId?: number }) =>
  request.get<PageResult<ReceivableVO>>({ url: '/crm/receivable/page-by-customer', params })

/** Starts the receivable's approval (drafts only). */
export const submitReceivable = (id: number) => request.put<boolean>({ url: '/crm/receivable/submit', params: { id } })

/** Receivables awaiting approval, for the to-do page. */
export const getReceivableAuditCount = () => request.get<number>({ url: '/crm/receivable/audit-count' })
