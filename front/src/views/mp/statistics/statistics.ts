// The statistics page's rules: the allowed range, the x axis and where each day's row goes.

import dayjs from 'dayjs'

import { beginOfDay, betweenDay, DATE_FORMAT, endOfDay, formatDate } from '@/utils/formatTime'

/** WeChat answers at most this many days at once; a range of this many whole days or more is refused. */
export const MAX_RANGE_DAYS = 7
export const RANGE_TOO_LONG = '时间间隔 7 天以内，请重新选择'

/** Whether [start, end] is too long to ask for: its whole days between start and end reach the limit. */
export function rangeTooLong([start, end]: readonly [string | Date, string | Date]): boolean {
  return betweenDay(start, end) >= MAX_RANGE_DAYS
}

/** Every day from the start day to the end day inclusive, "YYYY-MM-DD". */
export function axisDays([start, end]: readonly [string | Date, string | Date]): string[] {
  const days: string[] = []
  const last = dayjs(end).startOf('day')
  for (let day = dayjs(start).startOf('day'); !day.isAfter(last); day = day.add(1, 'day')) days.push(day.format(DATE_FORMAT))
  return days
}

/** `value(row)` of each row at the axis day that equals its `refDate` day; days without a row stay 0. */
export function placeByRefDate<Row extends { refDate: string | number }>(
  axis: readonly string[],
  rows: readonly Row[],
  value: (row: Row) => number,
): number[] {
  const series = axis.map(() => 0)
  for (const row of rows) {
    const at = axis.indexOf(formatDate(row.refDate, DATE_FORMAT))
    if (at >= 0) series[at] = value(row)
  }
  return series
}

/** The range as sent: from the start day's 00:00:00 to the end day's 23:59:59. */
export function wholeDays([start, end]: readonly [string | Date, string | Date]): [string, string] {
  return [formatDate(beginOfDay(start)), formatDate(endOfDay(end))]
}
