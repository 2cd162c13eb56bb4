// Receivable plans: a contract's payments scheduled in numbered instalments with reminders.

import { crudApi } from '@/api/crud'
import type { PageResult } from '@/api/crud'
import { request } from '@/config/axios'

export interface ReceivablePlanVO {
  id?: number
  /** The instalment's number, given by the server on save. */
  period?: number
  customerId?: number
  customerName?: string
  contractId?: number
  contractNo?: string
  price?: number
  returnTime?: number
  remindDays?: number
  remindTime?: number
  returnType?: number
  remark?: string
  ownerUserId?: number
  ownerUserName?: string
  /** Set once a receivable was recorded for the instalment. */
  receivableId?: number | null
  receivable?: { price?: number; returnTime?: number } | null
  creatorName?: string
  createTime?: number
  updateTime?: number
}

export const ReceivablePlanApi = crudApi<ReceivablePlanVO>('/crm/receivable-plan')

/** A customer's plans, of one contract when `contractId` is given. */
export const getReceivablePlanPageByCustomer = (params: { pageNo: number; pageSize: number; customerId: number; contractId?: number }) =>
  request.get<PageResult<ReceivablePlanVO>>({ url: '/crm/receivable-plan/page-by-customer', params })

/** The instalments of a customer's contract, for the receivable form. */
export const getReceivablePlanSimpleList = (customerId: number, contractId: number) =>
  request.get<ReceivablePlanVO[]>({ url: '/crm/receivable-plan/simple-list', params: { customerId, contractId } })

/** Instalments whose reminder day has come, for the to-do page. */
export const getReceivablePlanRemindCount = () => request.get<number>({ url: '/crm/receivable-plan/remind-count' })
