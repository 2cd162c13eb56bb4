import type { ProductStatisticsVO } from '@/api/mall/statistics/product'
import { fenToYuan } from '@/utils'

export const PRODUCT_SUMMARY_CARDS: Array<{
  key: keyof ProductStatisticsVO
  title: string
  tooltip: string
  money: boolean
  icon: string
  iconColor: string
  iconBgColor: string
}> = [
  { key: 'browseCount', title: '商品浏览量', tooltip: '在选定条件下，所有商品详情页被访问的次数，一个人在统计时间内访问多次记为多次', money: false, icon: 'ep:view', iconColor: '#2563eb', iconBgColor: '#dbeafe' },
  { key: 'browseUserCount', title: '商品访客数', tooltip: '在选定条件下，访问任何商品详情页的人数，一个人在统计时间范围内访问多次只记为一个', money: false, icon: 'fa-solid:users', iconColor: '#ea580c', iconBgColor: '#ffedd5' },
  { key: 'orderPayCount', title: '支付件数', tooltip: '在选定条件下，成功付款订单的商品件数之和', money: false, icon: 'fa-solid:shopping-cart', iconColor: '#9333ea', iconBgColor: '#f3e8ff' },
  { key: 'orderPayPrice', title: '支付金额', tooltip: '在选定条件下，成功付款订单的商品金额之和', money: true, icon: 'fa-solid:yen-sign', iconColor: '#16a34a', iconBgColor: '#dcfce7' },
  { key: 'afterSaleCount', title: '退款件数', tooltip: '在选定条件下，成功退款的商品件数之和', money: false, icon: 'fa-solid:times-circle', iconColor: '#0891b2', iconBgColor: '#cffafe' },
  { key: 'afterSaleRefundPrice', title: '退款金额', tooltip: '在选定条件下，成功退款的商品金额之和', money: true, icon: 'fa-solid:money-check-alt', iconColor: '#ca8a04', iconBgColor: '#fef9c3' },
]

const yuan = (fen: number | undefined): number => Number(fenToYuan(fen))

/** Views and visitors as lines on the count axis, paid and refunded amounts as bars in yuan. */
export function productChartOptions(rows: ProductStatisticsVO[]) {
  return {
    grid: { left: 20, right: 20, bottom: 20, top: 80, containLabel: true },
    legend: { top: 50 },
    series: [
      { name: '商品浏览量', type: 'line' as const, smooth: true, itemStyle: { color: '#B37FEB' }, data: rows.map((row) => row.browseCount ?? 0) },
      { name: '商品访客数', type: 'line' as const, smooth: true, itemStyle: { color: '#FFAB2B' }, data: rows.map((row) => row.browseUserCount ?? 0) },
      { name: '支付金额', type: 'bar' as const, smooth: true, yAxisIndex: 1, itemStyle: { color: '#1890FF' }, data: rows.map((row) => yuan(row.orderPayPrice)) },
      { name: '退款金额', type: 'bar' as const, smooth: true, yAxisIndex: 1, itemStyle: { color: '#00C050' }, data: rows.map((row) => yuan(row.afterSaleRefundPrice)) },
    ],
    toolbox: { feature: { saveAsImage: { show: true, name: '商品状况' } } },
    tooltip: { trigger: 'axis' as const, axisPointer: { type: 'cross' as const }, padding: [5, 10] },
    xAxis: { type: 'category' as const, boundaryGap: true, axisTick: { show: false }, data: rows.map((row) => row.time ?? '') },
    yAxis: [
      { type: 'value' as const, name: '数量', axisTick: { show: false }, minInterval: 1 },
      { type: 'value' as const, name: '金额', axisTick: { show: false }, position: 'right' as const },
    ],
  }
}
