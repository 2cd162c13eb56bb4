import request from '@/config/axios'

import type { DataComparisonRespVO, StatisticsTimesReqVO } from './common'

export interface MemberSummaryRespVO {
  userCount: number
  rechargeUserCount: number
  /** Fen. */
  rechargePrice: number
  /** Fen. */
  expensePrice: number
}

export interface MemberCountComparisonRespVO {
  registerUserCount: number
  visitUserCount: number
  rechargeUserCount?: number
}

export interface MemberAnalyseRespVO {
  visitUserCount: number
  orderUserCount: number
  payUserCount: number
  /** Average paid per buyer, fen. */
  atv: number
  comparison: DataComparisonRespVO<MemberCountComparisonRespVO>
}

export interface MemberAreaStatisticsRespVO {
  areaId?: number
  areaName: string
  userCount: number
  orderCreateUserCount: number
  orderPayUserCount: number
  /** Fen. */
  orderPayPrice: number
}

export interface MemberSexStatisticsRespVO {
  sex: number | null
  userCount: number
}

export interface MemberTerminalStatisticsRespVO {
  terminal: number | null
  userCount: number
}

export interface MemberRegisterCountRespVO {
  date: string
  count: number
}

export const getMemberSummary = () => request.get<MemberSummaryRespVO>({ url: '/statistics/member/summary' })

export const getMemberAnalyse = (params: StatisticsTimesReqVO) =>
  request.get<MemberAnalyseRespVO>({ url: '/statistics/member/analyse', params })

export const getMemberAreaStatisticsList = () =>
  request.get<MemberAreaStatisticsRespVO[]>({ url: '/statistics/member/area-statistics-list' })

export const getMemberSexStatisticsList = () =>
  request.get<MemberSexStatisticsRespVO[]>({ url: '/statistics/member/sex-statistics-list' })

export const getMemberTerminalStatisticsList = () =>
  request.get<MemberTerminalStatisticsRespVO[]>({ url: '/statistics/member/terminal-statistics-list' })

export const getUserCountComparison = () =>
  request.get<DataComparisonRespVO<MemberCountComparisonRespVO>>({ url: '/statistics/member/user-count-comparison' })

export const getMemberRegisterCountList = (beginTime: string, endTime: string) =>
  request.get<MemberRegisterCountRespVO[]>({
    url: '/statistics/member/register-count-list',
    params: { times: [beginTime, endTime] },
  })
