import dayjs from 'dayjs'

import { formatDate } from '@/utils/formatTime'

/** The shortcut buttons: how many days, ending yesterday. */
export const RANGE_SHORTCUTS: Array<{ days: number; label: string }> = [
  { days: 1, label: '昨天' },
  { days: 7, label: '最近7天' },
  { days: 30, label: '最近30天' },
]

/** The `days` days ending yesterday: [first day 00:00:00, yesterday 23:59:59] as sent to the server. */
export function shortcutRange(days: number, now: Date = new Date()): [string, string] {
  const yesterday = dayjs(now).subtract(1, 'day')
  return [formatDate(yesterday.subtract(days - 1, 'day').startOf('day').toDate()), formatDate(yesterday.endOf('day').toDate())]
}
