import type { OrderItemProperty, OrderVO } from '@/api/mall/trade/order'
import { fenToYuan } from '@/utils'
import { DICT_TYPE, getDictLabel } from '@/utils/dict'

/** Order states, as the trade_order_status dictionary numbers them. */
export const TradeOrderStatusEnum = { UNPAID: 0, UNDELIVERED: 10, DELIVERED: 20, COMPLETED: 30, CANCELED: 40 } as const

/** How an order reaches its buyer. */
export const DeliveryTypeEnum = { EXPRESS: 1, PICK_UP: 2 } as const

/** A money amount in yuan followed by " 元", as the order pages show it. */
export function yuanText(fen: number | null | undefined): string {
  return `${fenToYuan(fen ?? 0)} 元`
}

/** One property of an item as its tag reads: "颜色: 银色". */
export function propertyText(property: OrderItemProperty): string {
  return `${property.propertyName}: ${property.valueName}`
}

/** The payment channel, or "未支付" while the order has none. */
export function payChannelText(order: Pick<OrderVO, 'payChannelCode'>): string {
  return order.payChannelCode ? getDictLabel(DICT_TYPE.PAY_CHANNEL_CODE, order.payChannelCode) : '未支付'
}

export function isUndeliveredExpress(order: Pick<OrderVO, 'status' | 'deliveryType'>): boolean {
  return order.status === TradeOrderStatusEnum.UNDELIVERED && order.deliveryType === DeliveryTypeEnum.EXPRESS
}
