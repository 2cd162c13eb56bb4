// After-sale requests of the mall's order items and the merchant's answers to them.

import { request } from '@/config/axios'
import type { PageResult } from '@/api/crud'

import type { OrderItemProperty, OrderItemVO, OrderLogVO, OrderUserVO, OrderVO } from './order'

export interface AfterSaleVO {
  id: number
  no: string
  orderId: number
  orderNo: string
  orderItemId?: number
  status: number
  type: number
  way: number
  /** Fen. */
  refundPrice: number
  applyReason?: string
  applyDescription?: string
  applyPicUrls?: Array<{ url: string }>
  auditReason?: string
  createTime: number
  user?: OrderUserVO | null
  spuName: string
  picUrl: string
  properties: OrderItemProperty[]
  order?: Partial<OrderVO> | null
  orderItem?: OrderItemVO | null
  logs?: OrderLogVO[]
}

export interface DisagreeReqVO {
  id: number
  auditReason: string
}

export function getAfterSalePage(params: object): Promise<PageResult<AfterSaleVO>> {
  return request.get<PageResult<AfterSaleVO>>({ url: '/trade/after-sale/page', params })
}

/** The after-sale with its order, item and logs; null when there is none. */
export function getAfterSale(id: number | string): Promise<AfterSaleVO | null> {
  return request.get<AfterSaleVO | null>({ url: '/trade/after-sale/get-detail', params: { id } })
}

export function agree(id: number): Promise<boolean> {
  return request.put<boolean>({ url: '/trade/after-sale/agree', params: { id } })
}

export function disagree(data: DisagreeReqVO): Promise<boolean> {
  return request.put<boolean>({ url: '/trade/after-sale/disagree', data })
}

export function receive(id: number): Promise<boolean> {
  return request.put<boolean>({ url: '/trade/after-sale/receive', params: { id } })
}

export function refuse(id: number): Promise<boolean> {
  return request.put<boolean>({ url: '/trade/after-sale/refuse', params: { id } })
}

export function refund(id: number): Promise<boolean> {
  return request.put<boolean>({ url: '/trade/after-sale/refund', params: { id } })
}
