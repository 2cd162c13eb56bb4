// The cron editor's model: one entry per field of a six- or seven-field expression (seconds
// first, an optional year last), how each entry is written back as text, and how an expression is
// read into entries. Pure functions: the editor's dialog only binds them.

/**
 * Kinds of a field: "0" any value, "1" range, "2" interval, "3" listed values, "4" last (day: last
 * day of the month; week: last given weekday), "5" unspecified "?" (day and week), "-1" ignored (year).
 */
export type CronType = '-1' | '0' | '1' | '2' | '3' | '4' | '5'

export interface CronField {
  type: CronType
  range: { start: number | string; end: number | string }
  loop: { start: number | string; end: number | string }
  appoint: string[]
  /** Week only: the weekday of "last weekday of the month". */
  last?: string
}

export const CRON_FIELDS = ['second', 'minute', 'hour', 'day', 'month', 'week', 'year'] as const
export type CronFieldName = (typeof CRON_FIELDS)[number]
export type CronState = Record<CronFieldName, CronField>

export const DEFAULT_CRON = '* * * * * ?'

/** The lowest value of each field, for intervals written from "*". */
const LOWEST: Record<CronFieldName, number> = { second: 0, minute: 0, hour: 0, day: 1, month: 1, week: 1, year: 1970 }

/** The week interval's week number: the first to the fourth week of a month. */
export const WEEK_NUMBER_MIN = 1
export const WEEK_NUMBER_MAX = 4

const field = (type: CronType, range: [number | string, number | string], loop: [number | string, number | string]): CronField => ({
  type,
  range: { start: range[0], end: range[1] },
  loop: { start: loop[0], end: loop[1] },
  appoint: [],
})

/** The editor's state before an expression is read: `now` gives the year fields. */
export function initialCronState(now: Date = new Date()): CronState {
  const year = now.getFullYear()
  return {
    second: field('0', [1, 2], [0, 1]),
    minute: field('0', [1, 2], [0, 1]),
    hour: field('0', [1, 2], [0, 1]),
    day: field('0', [1, 2], [1, 1]),
    month: field('0', [1, 2], [1, 1]),
    // The week number of "weekday#n" starts at the first week: "#0" names no week at all.
    week: { ...field('5', ['2', '3'], [WEEK_NUMBER_MIN, '2']), last: '2' },
    year: field('-1', [year, year + 1], [year, 1]),
  }
}

/**
 * Sets a field's type. Day and week exclude each other: a week that is given makes the day
 * unspecified, and a day that is given makes the week unspecified.
 */
export function setCronType(state: CronState, name: CronFieldName, type: CronType): void {
  state[name].type = type
  if (name === 'week' && type !== '5') state.day.type = '5'
  if (name === 'day' && type !== '5') state.week.type = '5'
}

function listText(values: string[], empty: string): string {
  return values.length > 0 ? values.join(',') : empty
}

/** A field's text as it appears in the expression (the year may be empty). */
export function cronFieldText(state: CronState, name: CronFieldName): string {
  const f = state[name]
  if (name === 'week') {
    switch (f.type) {
      case '0':
        return '*'
      case '1':
        return `${f.range.start}-${f.range.end}`
      case '2':
        return `${f.loop.end}#${f.loop.start}`
      case '3':
        return listText(f.appoint, '*')
      case '4':
        return `${f.last ?? ''}L`
      case '5':
        return '?'
      default:
        return '*'
    }
  }
  if (name === 'year') {
    switch (f.type) {
      case '-1':
        return ''
      case '0':
        return '*'
      case '1':
        return `${f.range.start}-${f.range.end}`
      case '2':
        return `${f.loop.start}/${f.loop.end}`
      case '3':
        return listText(f.appoint, '')
      default:
        return ''
    }
  }
  switch (f.type) {
    case '0':
      return '*'
    case '1':
      return `${f.range.start}-${f.range.end}`
    case '2':
      return `${f.loop.start}/${f.loop.end}`
    case '3':
      return listText(f.appoint, '*')
    case '4':
      return name === 'day' ? 'L' : '*'
    case '5':
      return name === 'day' ? '?' : '*'
    default:
      return '*'
  }
}

/** The whole expression: six fields, and the year when it has a text. */
export function buildCron(state: CronState): string {
  const six = CRON_FIELDS.slice(0, 6).map((name) => cronFieldText(state, name)).join(' ')
  const year = cronFieldText(state, 'year')
  return year === '' ? six : `${six} ${year}`
}

function numberOr(text: string | undefined, fallback: number): number {
  const value = Number(text)
  return text === undefined || text === '' || Number.isNaN(value) ? fallback : value
}

/** "a-b", "a/b" and lists of the numeric fields (second, minute, hour, month, day, year). */
function readPlain(state: CronState, name: CronFieldName, part: string): void {
  const f = state[name]
  if (part === '*') {
    setCronType(state, name, '0')
  } else if (part.includes('-')) {
    const [start, end] = part.split('-')
    f.range = { start: numberOr(start, LOWEST[name]), end: numberOr(end, LOWEST[name]) }
    setCronType(state, name, '1')
  } else if (part.includes('/')) {
    const [start, end] = part.split('/')
    f.loop = { start: numberOr(start, LOWEST[name]), end: numberOr(end, 1) }
    setCronType(state, name, '2')
  } else {
    f.appoint = part.split(',')
    setCronType(state, name, '3')
  }
}

function readDay(state: CronState, part: string): void {
  if (part === 'L') setCronType(state, 'day', '4')
  else if (part === '?') setCronType(state, 'day', '5')
  else readPlain(state, 'day', part)
}

function clampWeekNumber(text: string | undefined): number {
  return Math.min(WEEK_NUMBER_MAX, Math.max(WEEK_NUMBER_MIN, numberOr(text, WEEK_NUMBER_MIN)))
}

function readWeek(state: CronState, part: string): void {
  const f = state.week
  if (part === '*') {
    setCronType(state, 'week', '0')
  } else if (part === '?') {
    setCronType(state, 'week', '5')
  } else if (part.includes('-')) {
    const [start = '', end = ''] = part.split('-')
    f.range = { start, end }
    setCronType(state, 'week', '1')
  } else if (part.includes('#')) {
    const [weekday = '', week] = part.split('#')
    f.loop = { start: clampWeekNumber(week), end: weekday }
    setCronType(state, 'week', '2')
  } else if (part.includes('L')) {
    f.last = part.slice(0, part.indexOf('L'))
    setCronType(state, 'week', '4')
  } else {
    f.appoint = part.split(',')
    setCronType(state, 'week', '3')
  }
}

export interface ParsedCron {
  state: CronState
  /** The text had fewer than six parts: the default expression was read instead. */
  replaced: boolean
}

/**
 * Reads an expression into the editor's state, field by field in their order (the day/week
 * exclusion applies as each is read). An expression of fewer than six parts is replaced by the default.
 */
export function parseCron(expression: string, now: Date = new Date()): ParsedCron {
  let parts = (expression.trim() === '' ? DEFAULT_CRON : expression).trim().split(/\s+/)
  const replaced = parts.length < 6
  if (replaced) parts = DEFAULT_CRON.split(' ')
  const state = initialCronState(now)
  const [second, minute, hour, day, month, week, year] = parts as [string, string, string, string, string, string, string | undefined]
  readPlain(state, 'second', second)
  readPlain(state, 'minute', minute)
  readPlain(state, 'hour', hour)
  readDay(state, day)
  readPlain(state, 'month', month)
  readWeek(state, week)
  if (year === undefined) setCronType(state, 'year', '-1')
  else readPlain(state, 'year', year)
  return { state, replaced }
}

/** Values offered for "指定": seconds and minutes skip "10". */
const SIXTIETHS = ['0', '5', '15', '20', '25', '30', '35', '40', '45', '50', '55', '59']
const count = (from: number, to: number) => Array.from({ length: to - from + 1 }, (_, i) => String(from + i))

export const WEEKDAYS: Array<{ value: string; label: string }> = [
  { value: '1', label: '周日' },
  { value: '2', label: '周一' },
  { value: '3', label: '周二' },
  { value: '4', label: '周三' },
  { value: '5', label: '周四' },
  { value: '6', label: '周五' },
  { value: '7', label: '周六' },
]

export function appointOptions(name: CronFieldName, now: Date = new Date()): Array<{ value: string; label: string }> {
  const plain = (values: string[]) => values.map((value) => ({ value, label: value }))
  switch (name) {
    case 'second':
    case 'minute':
      return plain(SIXTIETHS)
    case 'hour':
      return plain(count(0, 23))
    case 'day':
      return plain(count(1, 31))
    case 'month':
      return plain(count(1, 12))
    case 'week':
      return WEEKDAYS
    case 'year':
      return plain(count(now.getFullYear(), now.getFullYear() + 10))
  }
}

/** The generator select's fixed entries, before the caller's shortcuts and "自定义". */
export const CRON_PRESETS: Array<{ text: string; value: string }> = [
  { text: '每分钟', value: '0 * * * * ?' },
  { text: '每小时', value: '0 0 * * * ?' },
  { text: '每天零点', value: '0 0 0 * * ?' },
  { text: '每月一号零点', value: '0 0 0 1 * ?' },
  { text: '每月最后一天零点', value: '0 0 0 L * ?' },
  { text: '每周星期日零点', value: '0 0 0 ? * 1' },
]

export const CUSTOM_CRON = 'custom'
