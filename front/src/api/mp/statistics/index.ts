import { request } from '@/config/axios'

/** The query of every statistics call: the account and [start, end] as "YYYY-MM-DD HH:mm:ss". */
export interface StatisticsQuery {
  accountId: number
  date: [string, string]
}

export interface UserSummaryRow {
  refDate: string | number
  newUser: number
  cancelUser: number
}

export interface UserCumulateRow {
  cumulateUser: number
}

export interface UpstreamMessageRow {
  messageUser: number
  messageCount: number
}

export interface InterfaceSummaryRow {
  callbackCount: number
  failCount: number
  maxTimeCost: number
  totalTimeCost: number
}

const statistics = <T>(name: string) => (params: StatisticsQuery) => request.get<T[]>({ url: `/mp/statistics/${name}`, params })

export const getUserSummary = statistics<UserSummaryRow>('user-summary')
export const getUserCumulate = statistics<UserCumulateRow>('user-cumulate')
export const getUpstreamMessage = statistics<UpstreamMessageRow>('upstream-message')
export const getInterfaceSummary = statistics<InterfaceSummaryRow>('interface-summary')
