// Monthly performance: contracts signed, contract amounts and amounts received.

import { request } from '@/config/axios'

import type { CrmStatisticsReqVO } from './common'

/** A month's figure beside the month before and the same month a year earlier (counts or decimal yuan). */
export interface CrmPerformanceRespVO {
  time: string
  currentMonthCount: number
  lastMonthCount: number
  lastYearCount: number
}

const PATH = '/crm/statistics-performance'
const get = (path: string) => (params: CrmStatisticsReqVO) => request.get<CrmPerformanceRespVO[]>({ url: `${PATH}/${path}`, params })

export const getContractCountPerformance = get('get-contract-count-performance')
export const getContractPricePerformance = get('get-contract-price-performance')
export const getReceivablePricePerformance = get('get-receivable-price-performance')
