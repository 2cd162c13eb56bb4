// The mall's orders: list, summary, detail and the merchant's operations on one order.

import { request } from '@/config/axios'
import type { PageResult } from '@/api/crud'

export interface OrderItemProperty {
  propertyId: number
  propertyName: string
  valueId?: number
  valueName: string
}

export interface OrderItemVO {
  id: number
  spuId?: number
  skuId?: number
  spuName: string
  picUrl: string
  properties: OrderItemProperty[]
  /** Unit price, fen. */
  price: number
  count: number
  /** Fen. */
  payPrice: number
  afterSaleStatus: number
}

export interface OrderLogVO {
  id?: number
  createTime: number
  userType: number
  content: string
}

export interface OrderUserVO {
  id?: number
  nickname: string
  avatar?: string
  mobile?: string
}

export interface OrderVO {
  id: number
  no: string
  createTime: number
  payTime?: number | null
  terminal: number
  type: number
  status: number
  payStatus?: boolean
  payChannelCode?: string
  payOrderId?: number | null
  userId?: number
  userRemark?: string
  remark?: string
  user?: OrderUserVO | null
  brokerageUser?: OrderUserVO | null
  deliveryType: number
  /** 0: shipped without logistics. */
  logisticsId?: number | null
  logisticsNo?: string
  deliveryTime?: number | null
  receiverName?: string
  receiverMobile?: string
  receiverAreaId?: number
  receiverAreaName?: string
  receiverDetailAddress?: string
  pickUpStoreId?: number | null
  pickUpVerifyCode?: string
  storeStaffName?: string
  totalPrice: number
  deliveryPrice: number
  /** Signed, fen. */
  adjustPrice: number
  couponPrice: number
  vipPrice: number
  discountPrice: number
  pointPrice: number
  payPrice: number
  items: OrderItemVO[]
  logs?: OrderLogVO[]
}

export interface OrderSummaryVO {
  orderCount: number
  orderPayPrice: number
  afterSaleCount: number
  afterSalePrice: number
}

export interface ExpressTrackVO {
  time: string
  content: string
}

export interface DeliveryReqVO {
  id: number
  logisticsId: number
  logisticsNo: string
}

export interface RemarkReqVO {
  id: number
  remark: string
}

export interface PriceReqVO {
  id: number
  /** Fen. */
  adjustPrice: number
}

export interface AddressReqVO {
  id: number
  receiverName: string
  receiverMobile: string
  receiverAreaId: number
  receiverDetailAddress: string
}

export function getOrderPage(params: object): Promise<PageResult<OrderVO>> {
  return request.get<PageResult<OrderVO>>({ url: '/trade/order/page', params })
}

export function getOrderSummary(params: object): Promise<OrderSummaryVO> {
  return request.get<OrderSummaryVO>({ url: '/trade/order/summary', params })
}

/** The order with its items and logs; null when there is none. */
export function getOrder(id: number | string): Promise<OrderVO | null> {
  return request.get<OrderVO | null>({ url: '/trade/order/get-detail', params: { id } })
}

export function getExpressTrackList(id: number | string): Promise<ExpressTrackVO[]> {
  return request.get<ExpressTrackVO[]>({ url: '/trade/order/get-express-track-list', params: { id } })
}

export function deliveryOrder(data: DeliveryReqVO): Promise<boolean> {
  return request.put<boolean>({ url: '/trade/order/delivery', data })
}

export function updateOrderRemark(data: RemarkReqVO): Promise<boolean> {
  return request.put<boolean>({ url: '/trade/order/update-remark', data })
}

export function updateOrderPrice(data: PriceReqVO): Promise<boolean> {
  return request.put<boolean>({ url: '/trade/order/update-price', data })
}

export function updateOrderAddress(data: AddressReqVO): Promise<boolean> {
  return request.put<boolean>({ url: '/trade/order/update-address', data })
}

export function pickUpOrder(id: number): Promise<boolean> {
  return request.put<boolean>({ url: '/trade/order/pick-up-by-id', params: { id } })
}

export function pickUpOrderByVerifyCode(pickUpVerifyCode: string): Promise<boolean> {
  return request.put<boolean>({ url: '/trade/order/pick-up-by-verify-code', params: { pickUpVerifyCode } })
}

/** The order holding this pick-up code, or null. */
export function getOrderByPickUpVerifyCode(pickUpVerifyCode: string): Promise<OrderVO | null> {
  return request.get<OrderVO | null>({ url: '/trade/order/get-by-pick-up-verify-code', params: { pickUpVerifyCode } })
}
