// Follow-up records: one contact with a customer, clue, contact, opportunity or contract.

import type { PageResult } from '@/api/crud'
import { request } from '@/config/axios'

export interface FollowUpRecordVO {
  id?: number
  bizType: number
  bizId: number
  type?: number
  content: string
  nextTime?: number
  picUrls: string[]
  fileUrls: string[]
  /** Customers only: the customer's contacts and opportunities the follow-up concerned. */
  contactIds?: number[]
  businessIds?: number[]
  contacts?: Array<{ id: number; name: string }>
  businesses?: Array<{ id: number; name: string }>
  creatorName?: string
  createTime?: number
}

export const getFollowUpRecordPage = (params: { pageNo: number; pageSize: number; bizType: number; bizId: number }) =>
  request.get<PageResult<FollowUpRecordVO>>({ url: '/crm/follow-up-record/page', params })

export const createFollowUpRecord = (data: FollowUpRecordVO) => request.post<number>({ url: '/crm/follow-up-record/create', data })

export const deleteFollowUpRecord = (id: number) => request.delete<boolean>({ url: '/crm/follow-up-record/delete', params: { id } })
