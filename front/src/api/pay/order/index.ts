import { request } from '@/config/axios'
import { crudApi } from '@/api/crud'

export interface OrderVO {
  id: number
  appId: number
  appName?: string
  merchantOrderId: string
  no?: string
  channelOrderNo?: string
  channelUserId?: string
  channelCode?: string
  status: number
  price: number
  refundPrice?: number
  channelFeePrice?: number
  /** Hundredths of a percent. */
  channelFeeRate?: number
  subject: string
  body?: string
  userIp?: string
  notifyUrl?: string
  successTime?: number
  expireTime?: number
  createTime?: number
  updateTime?: number
  extension?: { channelNotifyData?: string }
}

export interface OrderSubmitRequest {
  id: number
  channelCode: string
  returnUrl: string
  channelExtras?: Record<string, string>
}

export interface OrderSubmitReply {
  status: number
  displayMode: string
  displayContent: string
}

export const PayOrderApi = crudApi<OrderVO>('/pay/order')

/** The order as the cashier reads it; `sync` asks the server to check the channel first. */
export function getOrder(id: number | string, sync?: boolean): Promise<OrderVO | null> {
  return request.get<OrderVO | null>({ url: '/pay/order/get', params: sync ? { id, sync: true } : { id } })
}

export function getOrderDetail(id: number | string): Promise<OrderVO> {
  return request.get<OrderVO>({ url: '/pay/order/get-detail', params: { id } })
}

export function submitOrder(data: OrderSubmitRequest): Promise<OrderSubmitReply> {
  return request.post<OrderSubmitReply>({ url: '/pay/order/submit', data })
}
