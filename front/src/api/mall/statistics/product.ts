import request from '@/config/axios'
import type { ServerEnvelope } from '@/config/axios'

import type { PageResult } from '@/api/crud'

import type { DataComparisonRespVO, StatisticsTimes, StatisticsTimesReqVO } from './common'

export interface ProductStatisticsVO {
  id?: number
  /** The row's day (list) or absent (analysis). */
  time?: string
  spuId?: number
  name?: string
  picUrl?: string
  browseCount: number
  browseUserCount: number
  favoriteCount?: number
  cartCount?: number
  orderCount?: number
  orderPayCount: number
  /** Fen. */
  orderPayPrice: number
  afterSaleCount: number
  /** Fen. */
  afterSaleRefundPrice: number
  browseConvertPercent?: number
}

/** One sorted column of the ranking: the column's property and "asc" or "desc". */
export interface SortingField {
  field: string
  order: 'asc' | 'desc'
}

export interface ProductRankReqVO {
  pageNo: number
  pageSize: number
  times: StatisticsTimes
  sortingFields: SortingField[]
}

export const getProductStatisticsAnalyse = (params: StatisticsTimesReqVO) =>
  request.get<DataComparisonRespVO<ProductStatisticsVO>>({ url: '/statistics/product/analyse', params })

export const getProductStatisticsList = (params: StatisticsTimesReqVO) =>
  request.get<ProductStatisticsVO[]>({ url: '/statistics/product/list', params })

export const exportProductStatisticsExcel = (params: StatisticsTimesReqVO): Promise<Blob | ServerEnvelope> =>
  request.download({ url: '/statistics/product/export-excel', params })

export const getProductStatisticsRankPage = (params: ProductRankReqVO) =>
  request.get<PageResult<ProductStatisticsVO>>({ url: '/statistics/product/rank-page', params })
