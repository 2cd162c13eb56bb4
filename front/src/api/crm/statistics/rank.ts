// The rankings of people: contracts, receivables, products sold, customers, contacts and follow-ups.

import { request } from '@/config/axios'

import type { CrmStatisticsReqVO } from './common'

export interface CrmRankRespVO {
  nickname: string
  deptName: string
  /** A count, or decimal yuan for the amount rankings. */
  count: number
}

const PATH = '/crm/statistics-rank'
const get = (path: string) => (params: CrmStatisticsReqVO) => request.get<CrmRankRespVO[]>({ url: `${PATH}/${path}`, params })

export const getContractPriceRank = get('get-contract-price-rank')
export const getReceivablePriceRank = get('get-receivable-price-rank')
export const getContractCountRank = get('get-contract-count-rank')
export const getProductSalesRank = get('get-product-sales-rank')
export const getCustomerCountRank = get('get-customer-count-rank')
export const getContactsCountRank = get('get-contacts-count-rank')
export const getFollowCountRank = get('get-follow-count-rank')
export const getFollowCustomerCountRank = get('get-follow-customer-count-rank')
