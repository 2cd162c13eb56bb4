import { request } from '@/config/axios'

/** The overview's counters. */
export interface IotStatisticsSummaryRespVO {
  productCategoryCount: number
  productCount: number
  deviceCount: number
  deviceMessageCount: number
  productCategoryTodayCount: number
  productTodayCount: number
  deviceTodayCount: number
  deviceMessageTodayCount: number
  deviceOnlineCount: number
  deviceOfflineCount: number
  deviceInactiveCount: number
  /** Category name → device count. */
  productCategoryDeviceCounts: Record<string, number>
}

/** Each entry holds one time (milliseconds as text) and its count. */
export interface IotStatisticsDeviceMessageSummaryRespVO {
  upstreamCounts: Array<Record<string, number>>
  downstreamCounts: Array<Record<string, number>>
}

export const StatisticsApi = {
  getIotStatisticsSummary: () => request.get<IotStatisticsSummaryRespVO>({ url: '/iot/statistics/get-summary' }),
  getIotStatisticsDeviceMessageSummary: (params: { startTime: number; endTime: number }) =>
    request.get<IotStatisticsDeviceMessageSummaryRespVO>({ url: '/iot/statistics/get-log-summary', params }),
}
