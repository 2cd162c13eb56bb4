// The query the CRM statistics pages share: its defaults and the year range of the performance page.

import dayjs from 'dayjs'

import type { CrmStatisticsReqVO } from '@/api/crm/statistics/common'
import { DATE_TIME_FORMAT, formatDate } from '@/utils/formatTime'

/** Weeks: how the customer and funnel pages group dates unless asked otherwise. */
export const DEFAULT_INTERVAL = 2

/** The query as the bar edits it (the range cannot be cleared; department and person may be empty). */
export type StatisticsQueryForm = CrmStatisticsReqVO

/** From the start of the day seven days ago to the end of yesterday. */
export function defaultTimes(now: Date = new Date()): [string, string] {
  const today = dayjs(now).startOf('day')
  return [formatDate(today.subtract(7, 'day').toDate(), DATE_TIME_FORMAT), formatDate(today.subtract(1, 'second').toDate(), DATE_TIME_FORMAT)]
}

/** 1 January 00:00:00 to 31 December 23:59:59 of the year. */
export function yearTimes(year: number): [string, string] {
  const first = dayjs(new Date(year, 0, 1))
  return [formatDate(first.toDate()), formatDate(first.add(1, 'year').subtract(1, 'second').toDate())]
}

/** Which fields a page's query has: grouped dates, or a whole year in place of a range. */
export interface StatisticsQueryKind {
  interval?: boolean
  year?: boolean
}

/** A fresh query: the default range (or this year), weeks where dates are grouped, the given department. */
export function defaultQuery(deptId: number | undefined, kind: StatisticsQueryKind = {}, now: Date = new Date()): StatisticsQueryForm {
  return {
    times: kind.year ? yearTimes(now.getFullYear()) : defaultTimes(now),
    ...(kind.interval ? { interval: DEFAULT_INTERVAL } : {}),
    deptId: deptId || undefined,
    userId: undefined,
  }
}
