// The customer portrait: customers and deals by area, industry, level and source.

import { request } from '@/config/axios'

import type { CrmStatisticsReqVO } from './common'

interface PortraitCounts {
  customerCount: number
  dealCount: number
}

export interface CrmCustomerAreaRespVO extends PortraitCounts {
  areaId?: number
  areaName: string
}

export interface CrmCustomerIndustryRespVO extends PortraitCounts {
  industryId: number
}

export interface CrmCustomerLevelRespVO extends PortraitCounts {
  level: number
}

export interface CrmCustomerSourceRespVO extends PortraitCounts {
  source: number
}

const PATH = '/crm/statistics-portrait'

export const getCustomerAreaSummary = (params: CrmStatisticsReqVO) =>
  request.get<CrmCustomerAreaRespVO[]>({ url: `${PATH}/get-customer-area-summary`, params })

export const getCustomerIndustrySummary = (params: CrmStatisticsReqVO) =>
  request.get<CrmCustomerIndustryRespVO[]>({ url: `${PATH}/get-customer-industry-summary`, params })

export const getCustomerLevelSummary = (params: CrmStatisticsReqVO) =>
  request.get<CrmCustomerLevelRespVO[]>({ url: `${PATH}/get-customer-level-summary`, params })

export const getCustomerSourceSummary = (params: CrmStatisticsReqVO) =>
  request.get<CrmCustomerSourceRespVO[]>({ url: `${PATH}/get-customer-source-summary`, params })
