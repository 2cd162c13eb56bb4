// An order card's status text and colour.

import { DeliveryTypeEnum, TradeOrderStatusEnum } from '@/utils/constants'

export interface OrderStatusLike {
  status: number
  deliveryType?: number
  commentStatus?: boolean
}

export type StatusColor = 'info' | 'warning' | 'success' | 'danger'

export function orderStatusText(order: OrderStatusLike): string {
  switch (order.status) {
    case TradeOrderStatusEnum.UNPAID.status:
      return '待付款'
    case TradeOrderStatusEnum.UNDELIVERED.status:
      return order.deliveryType === DeliveryTypeEnum.PICK_UP.type ? '待核销' : '待发货'
    case TradeOrderStatusEnum.DELIVERED.status:
      return '待收货'
    case TradeOrderStatusEnum.COMPLETED.status:
      return order.commentStatus ? '已完成' : '待评价'
    default:
      return '已关闭'
  }
}

export function orderStatusColor(order: OrderStatusLike): StatusColor {
  switch (order.status) {
    case TradeOrderStatusEnum.UNPAID.status:
      return 'info'
    case TradeOrderStatusEnum.UNDELIVERED.status:
    case TradeOrderStatusEnum.DELIVERED.status:
      return 'warning'
    case TradeOrderStatusEnum.COMPLETED.status:
      return order.commentStatus ? 'success' : 'warning'
    default:
      return 'danger'
  }
}
