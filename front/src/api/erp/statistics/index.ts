import { request } from '@/config/axios'

/** Sales or purchases of today, yesterday, this month and this year (yuan). */
export interface ErpSummary {
  todayPrice?: number
  yesterdayPrice?: number
  monthPrice?: number
  yearPrice?: number
}

export interface ErpTimeSummary {
  time: string
  price: number
}

export const getSaleSummary = () => request.get<ErpSummary>({ url: '/erp/sale-statistics/summary' })
export const getSaleTimeSummary = () => request.get<ErpTimeSummary[]>({ url: '/erp/sale-statistics/time-summary' })
export const getPurchaseSummary = () => request.get<ErpSummary>({ url: '/erp/purchase-statistics/summary' })
export const getPurchaseTimeSummary = () => request.get<ErpTimeSummary[]>({ url: '/erp/purchase-statistics/time-summary' })
