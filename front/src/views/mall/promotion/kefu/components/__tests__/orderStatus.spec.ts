import { describe, expect, it } from 'vitest'

import { orderStatusColor, orderStatusText } from '../message/orderStatus'

describe('order card status', () => {
  it.each([
    [{ status: 0 }, '待付款', 'info'],
    [{ status: 10, deliveryType: 1 }, '待发货', 'warning'],
    [{ status: 10, deliveryType: 2 }, '待核销', 'warning'],
    [{ status: 20, deliveryType: 1 }, '待收货', 'warning'],
    [{ status: 30, commentStatus: false }, '待评价', 'warning'],
    [{ status: 30 }, '待评价', 'warning'],
    [{ status: 30, commentStatus: true }, '已完成', 'success'],
    [{ status: 40 }, '已关闭', 'danger'],
    [{ status: 99 }, '已关闭', 'danger'],
  ])('%j reads %s in %s', (order, text, color) => {
    expect(orderStatusText(order)).toBe(text)
    expect(orderStatusColor(order)).toBe(color)
  })
})
