import type { TradeSummaryRespVO, TradeTrendSummaryRespVO } from '@/api/mall/statistics/trade'
import { fenToYuan } from '@/utils'

interface CardLook {
  title: string
  tooltip: string
  icon: string
  iconColor: string
  iconBgColor: string
}

export const TRADE_SUMMARY_CARDS: Array<CardLook & { key: keyof TradeSummaryRespVO; money: boolean }> = [
  { key: 'yesterdayOrderCount', money: false, title: '昨日订单数量', tooltip: '只统计支付成功的订单', icon: 'fa-solid:yen-sign', iconColor: '#2563eb', iconBgColor: '#dbeafe' },
  { key: 'monthOrderCount', money: false, title: '本月订单数量', tooltip: '只统计支付成功的订单', icon: 'fa-solid:shopping-cart', iconColor: '#9333ea', iconBgColor: '#f3e8ff' },
  { key: 'yesterdayPayPrice', money: true, title: '昨日支付金额', tooltip: '用户购买商品的实际支付金额', icon: 'ep:money', iconColor: '#ca8a04', iconBgColor: '#fef9c3' },
  { key: 'monthPayPrice', money: true, title: '本月支付金额', tooltip: '用户购买商品的实际支付金额', icon: 'fa-solid:wallet', iconColor: '#16a34a', iconBgColor: '#dcfce7' },
]

export const TRADE_ANALYSE_CARDS: Array<CardLook & { key: Exclude<keyof TradeTrendSummaryRespVO, 'date'> }> = [
  { key: 'turnoverPrice', title: '营业额', tooltip: '商品支付金额、充值金额', icon: 'bi:cash-coin', iconColor: '#2563eb', iconBgColor: '#dbeafe' },
  {
    key: 'orderPayPrice',
    title: '商品支付金额',
    tooltip:
      '用户购买商品的实际支付金额，包括微信支付、余额支付、支付宝支付、线下支付金额（拼团商品在成团之后计入，线下支付订单在后台确认支付后计入）',
    icon: 'fa-solid:shopping-cart',
    iconColor: '#9333ea',
    iconBgColor: '#f3e8ff',
  },
  { key: 'rechargePrice', title: '充值金额', tooltip: '用户成功充值的金额', icon: 'fa-solid:money-check-alt', iconColor: '#ca8a04', iconBgColor: '#fef9c3' },
  { key: 'expensePrice', title: '支出金额', tooltip: '余额支付金额、支付佣金金额、商品退款金额', icon: 'ep:wallet', iconColor: '#16a34a', iconBgColor: '#dcfce7' },
  { key: 'walletPayPrice', title: '余额支付金额', tooltip: '用户下单时使用余额实际支付的金额', icon: 'fa-solid:wallet', iconColor: '#ea580c', iconBgColor: '#ffedd5' },
  { key: 'brokerageSettlementPrice', title: '支付佣金金额', tooltip: '后台给推广员支付的推广佣金，以实际支付为准', icon: 'fa-solid:award', iconColor: '#0891b2', iconBgColor: '#cffafe' },
  { key: 'afterSaleRefundPrice', title: '商品退款金额', tooltip: '用户成功退款的商品金额', icon: 'fa-solid:times-circle', iconColor: '#e11d48', iconBgColor: '#ffe4e6' },
]

const yuan = (fen: number | undefined): number => Number(fenToYuan(fen))

/** The four amounts per day in yuan. */
export function tradeChartOptions(rows: TradeTrendSummaryRespVO[]) {
  const line = (name: string, key: keyof TradeTrendSummaryRespVO) => ({
    name,
    type: 'line' as const,
    smooth: true,
    data: rows.map((row) => yuan(row[key] as number | undefined)),
  })
  return {
    grid: { left: 20, right: 20, bottom: 20, top: 80, containLabel: true },
    legend: { top: 50 },
    series: [line('营业额', 'turnoverPrice'), line('商品支付金额', 'orderPayPrice'), line('充值金额', 'rechargePrice'), line('支出金额', 'expensePrice')],
    toolbox: { feature: { saveAsImage: { show: true, name: '交易状况' } } },
    tooltip: { trigger: 'axis' as const, axisPointer: { type: 'cross' as const }, padding: [5, 10] },
    xAxis: { type: 'category' as const, boundaryGap: false, axisTick: { show: false }, data: rows.map((row) => row.date ?? '') },
    yAxis: { axisTick: { show: false } },
  }
}
