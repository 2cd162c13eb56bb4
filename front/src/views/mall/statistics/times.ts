import dayjs from 'dayjs'

import type { StatisticsTimes } from '@/api/mall/statistics/common'
import { DATE_TIME_FORMAT, formatDate } from '@/utils/formatTime'

/**
 * The range the statistics ask for: a single picked day is compared with the day before, so the
 * start moves one day earlier when both ends fall on the same day.
 */
export function widenOneDay(times: StatisticsTimes): StatisticsTimes {
  const [begin, end] = times
  const from = dayjs(begin, DATE_TIME_FORMAT)
  if (!from.isSame(dayjs(end, DATE_TIME_FORMAT), 'day')) return [begin, end]
  return [formatDate(from.subtract(1, 'day').toDate()), end]
}
