// The sales funnel: its three counts, opportunities by end status and by date, and the period's opportunities.

import type { PageParam, PageResult } from '@/api/crud'
import type { BusinessVO } from '@/api/crm/business'
import { request } from '@/config/axios'

import type { CrmStatisticsReqVO } from './common'

export interface CrmFunnelSummaryRespVO {
  customerCount?: number
  businessCount?: number
  businessWinCount?: number
}

export interface CrmBusinessEndStatusSummaryRespVO {
  /** `CRM_BUSINESS_END_STATUS_TYPE`. */
  endStatus: number
  businessCount: number
  /** Decimal yuan. */
  totalPrice: number
}

export interface CrmBusinessSummaryByDateRespVO {
  time: string
  businessCreateCount: number
  /** Decimal yuan. */
  totalPrice: number
}

export interface CrmBusinessInversionRateSummaryByDateRespVO {
  time: string
  businessCount: number
  businessWinCount: number
}

const PATH = '/crm/statistics-funnel'

export const getFunnelSummary = (params: CrmStatisticsReqVO) =>
  request.get<CrmFunnelSummaryRespVO>({ url: `${PATH}/get-funnel-summary`, params })

export const getBusinessSummaryByEndStatus = (params: CrmStatisticsReqVO) =>
  request.get<CrmBusinessEndStatusSummaryRespVO[]>({ url: `${PATH}/get-business-summary-by-end-status`, params })

export const getBusinessSummaryByDate = (params: CrmStatisticsReqVO) =>
  request.get<CrmBusinessSummaryByDateRespVO[]>({ url: `${PATH}/get-business-summary-by-date`, params })

export const getBusinessInversionRateSummaryByDate = (params: CrmStatisticsReqVO) =>
  request.get<CrmBusinessInversionRateSummaryByDateRespVO[]>({ url: `${PATH}/get-business-inversion-rate-summary-by-date`, params })

export const getBusinessPageByDate = (params: CrmStatisticsReqVO & PageParam) =>
  request.get<PageResult<BusinessVO>>({ url: `${PATH}/get-business-page-by-date`, params })
