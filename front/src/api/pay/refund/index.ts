import { crudApi } from '@/api/crud'

export interface RefundVO {
  id: number
  appId: number
  appName?: string
  merchantOrderId: string
  merchantRefundId: string
  no?: string
  channelOrderNo?: string
  channelRefundNo?: string
  channelCode?: string
  status: number
  payPrice: number
  refundPrice: number
  reason?: string
  userIp?: string
  notifyUrl?: string
  channelErrorCode?: string
  channelErrorMsg?: string
  channelNotifyData?: string
  successTime?: number
  createTime?: number
  updateTime?: number
}

export const PayRefundApi = crudApi<RefundVO>('/pay/refund')
