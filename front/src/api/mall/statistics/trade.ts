import request from '@/config/axios'
import type { ServerEnvelope } from '@/config/axios'

import type { DataComparisonRespVO, StatisticsTimesReqVO } from './common'

export interface TradeSummaryRespVO {
  yesterdayOrderCount: number
  monthOrderCount: number
  /** Fen. */
  yesterdayPayPrice: number
  /** Fen. */
  monthPayPrice: number
}

/** One period's (or one day's) trade amounts, all in fen. */
export interface TradeTrendSummaryRespVO {
  date?: string
  turnoverPrice: number
  orderPayPrice: number
  rechargePrice: number
  expensePrice: number
  walletPayPrice: number
  brokerageSettlementPrice: number
  afterSaleRefundPrice: number
}

/** The panel's order counters; a field may be missing from the reply. */
export interface TradeOrderCountRespVO {
  undelivered?: number
  afterSaleApply?: number
  pickUp?: number
  auditingWithdraw?: number
}

export interface TradeOrderSummaryRespVO {
  /** Fen. */
  orderPayPrice: number
  orderPayCount: number
}

export interface TradeOrderTrendRespVO {
  date: string
  /** Fen. */
  orderPayPrice: number
  orderPayCount: number
}

/** The trend's range buttons: 30 days, this week, this month, this year. */
export type TradeTrendType = 1 | 7 | 30 | 365

export const getTradeStatisticsSummary = () =>
  request.get<DataComparisonRespVO<TradeSummaryRespVO>>({ url: '/statistics/trade/summary' })

export const getTradeStatisticsAnalyse = (params: StatisticsTimesReqVO) =>
  request.get<DataComparisonRespVO<TradeTrendSummaryRespVO>>({ url: '/statistics/trade/analyse', params })

export const getTradeStatisticsList = (params: StatisticsTimesReqVO) =>
  request.get<TradeTrendSummaryRespVO[]>({ url: '/statistics/trade/list', params })

export const exportTradeStatisticsExcel = (params: StatisticsTimesReqVO): Promise<Blob | ServerEnvelope> =>
  request.download({ url: '/statistics/trade/export-excel', params })

export const getOrderCount = () => request.get<TradeOrderCountRespVO>({ url: '/statistics/trade/order-count' })

export const getOrderComparison = () =>
  request.get<DataComparisonRespVO<TradeOrderSummaryRespVO>>({ url: '/statistics/trade/order-comparison' })

export const getOrderCountTrendComparison = (type: TradeTrendType, beginTime: string, endTime: string) =>
  request.get<DataComparisonRespVO<TradeOrderTrendRespVO>[]>({
    url: '/statistics/trade/order-count-trend',
    params: { type, beginTime, endTime },
  })
