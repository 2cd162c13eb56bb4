// The query every CRM statistics call carries.

import type { StatisticsTimes } from '@/api/mall/statistics/common'

export interface CrmStatisticsReqVO {
  /** The first day's start and the last day's end, "YYYY-MM-DD HH:mm:ss". */
  times: StatisticsTimes
  /** `DATE_INTERVAL`: how dates are grouped (customer and funnel pages). */
  interval?: number
  deptId?: number
  userId?: number
}
