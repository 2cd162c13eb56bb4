// Date texts of the console: table-column formatters, elapsed times, date-range shortcuts and the
// day boundaries that date-range filters send.

import dayjs from 'dayjs'

export const DATE_TIME_FORMAT = 'YYYY-MM-DD HH:mm:ss'
export const DATE_FORMAT = 'YYYY-MM-DD'

type DateInput = Date | number | string | null | undefined

function isAbsent(date: DateInput): date is null | undefined | '' {
  return date === undefined || date === null || date === ''
}

/** The date in `format` (default "YYYY-MM-DD HH:mm:ss"); the empty text for no date. */
export function formatDate(date: DateInput, format: string = DATE_TIME_FORMAT): string {
  if (isAbsent(date)) return ''
  return dayjs(date).format(format)
}

/** Table-column form of `formatDate` (date and time). */
export function dateFormatter(_row: unknown, _column: unknown, cellValue: DateInput): string {
  return formatDate(cellValue)
}

/** Table-column form of `formatDate` (date only). */
export function dateFormatter2(_row: unknown, _column: unknown, cellValue: DateInput): string {
  return formatDate(cellValue, DATE_FORMAT)
}

/**
 * Elapsed time since `date`: "刚刚" under 10 seconds, then seconds, minutes, hours and days (under
 * three) followed by "秒前", "分钟前", "小时前", "天前"; older moments as the formatted date.
 */
export function formatPast(date: DateInput, format: string = DATE_TIME_FORMAT, now: number = Date.now()): string {
  if (isAbsent(date)) return ''
  const then = dayjs(date)
  const elapsed = now - then.valueOf()
  const second = 1000
  const minute = 60 * second
  const hour = 60 * minute
  const day = 24 * hour
  if (elapsed < 10 * second) return '刚刚'
  if (elapsed < minute) return `${Math.floor(elapsed / second)}秒前`
  if (elapsed < hour) return `${Math.floor(elapsed / minute)}分钟前`
  if (elapsed < day) return `${Math.floor(elapsed / hour)}小时前`
  if (elapsed < 3 * day) return `${Math.floor(elapsed / day)}天前`
  return then.format(format)
}

/** A duration in milliseconds as days, hours, minutes or seconds ("0 秒" when shorter). */
export function formatPast2(ms: number): string {
  const day = Math.floor(ms / (24 * 3600 * 1000))
  const hour = Math.floor(ms / (3600 * 1000) - day * 24)
  const minute = Math.floor(ms / (60 * 1000) - day * 24 * 60 - hour * 60)
  const second = Math.round(ms / 1000 - day * 24 * 60 * 60 - hour * 60 * 60 - minute * 60)
  if (day > 0) return `${day} 天${hour} 小时 ${minute} 分钟`
  if (hour > 0) return `${hour} 小时 ${minute} 分钟`
  if (minute > 0) return `${minute} 分钟`
  if (second > 0) return `${second} 秒`
  return '0 秒'
}

/** Start of the day of `date` (00:00:00). */
export function beginOfDay(date: DateInput): Date {
  return dayjs(isAbsent(date) ? undefined : date).startOf('day').toDate()
}

/** End of the day of `date` (23:59:59). */
export function endOfDay(date: DateInput): Date {
  return dayjs(isAbsent(date) ? undefined : date).endOf('day').millisecond(0).toDate()
}

/** Whether both dates fall on the same calendar day; false when either is missing. */
export function isSameDay(a: DateInput, b: DateInput): boolean {
  if (isAbsent(a) || isAbsent(b)) return false
  const left = dayjs(a)
  const right = dayjs(b)
  return left.year() === right.year() && left.month() === right.month() && left.date() === right.date()
}

/** Whole days between two dates. */
export function betweenDay(from: DateInput, to: DateInput): number {
  return Math.floor(dayjs(isAbsent(to) ? undefined : to).diff(dayjs(isAbsent(from) ? undefined : from), 'day'))
}

/** `date` plus `ms` milliseconds. */
export function addTime(date: DateInput, ms: number): Date {
  return new Date(dayjs(isAbsent(date) ? undefined : date).valueOf() + ms)
}

/** [first day's start, last day's end] of the `days` days ending yesterday, as sent to the server. */
function lastDays(days: number, today: Date): [string, string] {
  const yesterday = dayjs(today).subtract(1, 'day')
  const first = yesterday.subtract(days - 1, 'day')
  return [formatDate(beginOfDay(first.toDate())), formatDate(endOfDay(yesterday.toDate()))]
}

export function getLast7Days(today: Date = new Date()): [string, string] {
  return lastDays(7, today)
}

export function getLast30Days(today: Date = new Date()): [string, string] {
  return lastDays(30, today)
}

export function getLast1Year(today: Date = new Date()): [string, string] {
  const yesterday = dayjs(today).subtract(1, 'day')
  const first = yesterday.subtract(1, 'year').add(1, 'day')
  return [formatDate(beginOfDay(first.toDate())), formatDate(endOfDay(yesterday.toDate()))]
}

export interface DateShortcut {
  text: string
  value: () => [Date, Date]
}

/** Shortcuts of the date-range pickers. */
export const defaultShortcuts: DateShortcut[] = [
  { text: '今天', value: () => [beginOfDay(new Date()), new Date()] },
  {
    text: '昨天',
    value: () => {
      const yesterday = dayjs().subtract(1, 'day').toDate()
      return [beginOfDay(yesterday), endOfDay(yesterday)]
    },
  },
  { text: '最近七天', value: () => [dayjs().subtract(7, 'day').toDate(), new Date()] },
  { text: '最近 30 天', value: () => [dayjs().subtract(30, 'day').toDate(), new Date()] },
  { text: '本月', value: () => [dayjs().startOf('month').toDate(), new Date()] },
  { text: '今年', value: () => [dayjs().startOf('year').toDate(), new Date()] },
]

/**
 * The older pattern formatter: y, M, d, H, m, s, q (quarter) and S (milliseconds); a repeated
 * letter pads to two digits, a run of y gives as many last digits of the year.
 */
export function formatTime(date: DateInput, pattern: string): string {
  if (isAbsent(date)) return ''
  const value = new Date(typeof date === 'string' || typeof date === 'number' ? date : date.getTime())
  const parts: Record<string, number> = {
    'M+': value.getMonth() + 1,
    'd+': value.getDate(),
    'H+': value.getHours(),
    'm+': value.getMinutes(),
    's+': value.getSeconds(),
    'q+': Math.floor((value.getMonth() + 3) / 3),
    S: value.getMilliseconds(),
  }
  let text = pattern.replace(/y+/, (run) => String(value.getFullYear()).slice(4 - run.length))
  for (const [key, part] of Object.entries(parts)) {
    text = text.replace(new RegExp(`(${key})`), (run) =>
      run.length === 1 ? String(part) : String(part).padStart(2, '0'),
    )
  }
  return text
}

/** Default times of a date-range picker: the first day from 00:00:00, the last to 23:59:59. */
export const DATE_RANGE_DEFAULT_TIME: [Date, Date] = [new Date(2000, 0, 1, 0, 0, 0), new Date(2000, 0, 1, 23, 59, 59)]
