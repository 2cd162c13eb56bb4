// Customer analysis: customers, follow-ups, the pool and deal cycles by date and by person, and the
// period's contracts.

import { request } from '@/config/axios'

import type { CrmStatisticsReqVO } from './common'

export interface CrmStatisticsCustomerSummaryByDateRespVO {
  time: string
  customerCreateCount: number
  customerDealCount: number
}

export interface CrmStatisticsCustomerSummaryByUserRespVO {
  ownerUserName: string
  customerCreateCount: number
  customerDealCount: number
  /** Decimal yuan. */
  contractPrice: number
  /** Decimal yuan. */
  receivablePrice: number
}

export interface CrmStatisticsFollowUpSummaryByDateRespVO {
  time: string
  followUpRecordCount: number
  followUpCustomerCount: number
}

export interface CrmStatisticsFollowUpSummaryByUserRespVO {
  ownerUserName: string
  followUpRecordCount: number
  followUpCustomerCount: number
}

export interface CrmStatisticsFollowUpSummaryByTypeRespVO {
  /** `CRM_FOLLOW_UP_TYPE`. */
  followUpType: number
  followUpRecordCount: number
}

export interface CrmStatisticsCustomerContractSummaryRespVO {
  customerName: string
  contractName: string
  /** Decimal yuan. */
  totalPrice: number
  /** Decimal yuan. */
  receivablePrice: number
  /** `CRM_CUSTOMER_SOURCE`. */
  source: number
  /** `CRM_CUSTOMER_INDUSTRY`. */
  industryId: number
  ownerUserName: string
  creatorUserName: string
  createTime: number
  orderDate: number
}

export interface CrmStatisticsPoolSummaryByDateRespVO {
  time: string
  customerPutCount: number
  customerTakeCount: number
}

export interface CrmStatisticsPoolSummaryByUserRespVO {
  ownerUserName: string
  customerPutCount: number
  customerTakeCount: number
}

export interface CrmStatisticsCustomerDealCycleByDateRespVO {
  time: string
  /** Days. */
  customerDealCycle: number
}

export interface CrmStatisticsCustomerDealCycleRespVO {
  customerDealCycle: number
  customerDealCount: number
}

export interface CrmStatisticsCustomerDealCycleByUserRespVO extends CrmStatisticsCustomerDealCycleRespVO {
  ownerUserName: string
}

export interface CrmStatisticsCustomerDealCycleByAreaRespVO extends CrmStatisticsCustomerDealCycleRespVO {
  areaName: string
}

export interface CrmStatisticsCustomerDealCycleByProductRespVO extends CrmStatisticsCustomerDealCycleRespVO {
  productName?: string | null
}

const get = <T>(action: string) => (params: CrmStatisticsReqVO) => request.get<T[]>({ url: `/crm/statistics-customer/${action}`, params })

export const getCustomerSummaryByDate = get<CrmStatisticsCustomerSummaryByDateRespVO>('get-customer-summary-by-date')
export const getCustomerSummaryByUser = get<CrmStatisticsCustomerSummaryByUserRespVO>('get-customer-summary-by-user')
export const getFollowUpSummaryByDate = get<CrmStatisticsFollowUpSummaryByDateRespVO>('get-follow-up-summary-by-date')
export const getFollowUpSummaryByUser = get<CrmStatisticsFollowUpSummaryByUserRespVO>('get-follow-up-summary-by-user')
export const getFollowUpSummaryByType = get<CrmStatisticsFollowUpSummaryByTypeRespVO>('get-follow-up-summary-by-type')
export const getContractSummary = get<CrmStatisticsCustomerContractSummaryRespVO>('get-contract-summary')
export const getPoolSummaryByDate = get<CrmStatisticsPoolSummaryByDateRespVO>('get-pool-summary-by-date')
export const getPoolSummaryByUser = get<CrmStatisticsPoolSummaryByUserRespVO>('get-pool-summary-by-user')
export const getCustomerDealCycleByDate = get<CrmStatisticsCustomerDealCycleByDateRespVO>('get-customer-deal-cycle-by-date')
export const getCustomerDealCycleByUser = get<CrmStatisticsCustomerDealCycleByUserRespVO>('get-customer-deal-cycle-by-user')
export const getCustomerDealCycleByArea = get<CrmStatisticsCustomerDealCycleByAreaRespVO>('get-customer-deal-cycle-by-area')
export const getCustomerDealCycleByProduct = get<CrmStatisticsCustomerDealCycleByProductRespVO>('get-customer-deal-cycle-by-product')
