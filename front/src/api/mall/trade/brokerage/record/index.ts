import { crudApi } from '@/api/crud'
import type { PageResult } from '@/api/crud'
import { request } from '@/config/axios'

/** One commission entry of a promoter: an order's commission or a withdrawal request (fen). */
export interface BrokerageRecordVO {
  id: number
  userId: number
  userAvatar: string
  userNickname: string
  bizType: number
  bizId: string
  title: string
  price: number
  description: string
  status: number
  unfreezeTime?: number | null
  createTime?: number
  sourceUserId?: number | null
  sourceUserAvatar?: string
  sourceUserNickname?: string
  sourceUserLevel?: number | null
}

export const BrokerageRecordApi = crudApi<BrokerageRecordVO>('/trade/brokerage-record')

export const getBrokerageRecordPage = (params: object) =>
  request.get<PageResult<BrokerageRecordVO>>({ url: '/trade/brokerage-record/page', params })
