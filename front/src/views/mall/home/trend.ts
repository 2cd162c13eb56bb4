// The trade trend of the mall home: the range each button asks for, the x-axis labels and the
// series drawn from the server's {value, reference} rows.

import dayjs from 'dayjs'
import type { Dayjs } from 'dayjs'

import type { DataComparisonRespVO } from '@/api/mall/statistics/common'
import type { TradeOrderTrendRespVO, TradeTrendType } from '@/api/mall/statistics/trade'
import { fenToYuan } from '@/utils'
import { formatDate } from '@/utils/formatTime'

export const TREND_TYPES: Array<{ type: TradeTrendType; label: string }> = [
  { type: 1, label: '30天' },
  { type: 7, label: '周' },
  { type: 30, label: '月' },
  { type: 365, label: '年' },
]

/** Series names per range: previous and current amounts, then previous and current counts. */
const PERIOD_SERIES: Record<Exclude<TradeTrendType, 1>, [string, string, string, string]> = {
  7: ['上周金额', '本周金额', '上周数量', '本周数量'],
  30: ['上月金额', '本月金额', '上月数量', '本月数量'],
  365: ['去年金额', '今年金额', '去年数量', '今年数量'],
}

/** The week runs Monday to Sunday. */
function startOfWeek(day: Dayjs): Dayjs {
  return day.subtract((day.day() + 6) % 7, 'day').startOf('day')
}

/** [begin, end] of a range button as sent: 30 days up to today, or the current week, month or year. */
export function trendRange(type: TradeTrendType, now: Date = new Date()): [string, string] {
  const today = dayjs(now)
  let begin: Dayjs
  let end: Dayjs
  if (type === 1) {
    begin = today.subtract(30, 'day').startOf('day')
    end = today.endOf('day')
  } else if (type === 7) {
    begin = startOfWeek(today)
    end = begin.add(6, 'day').endOf('day')
  } else {
    const unit = type === 30 ? 'month' : 'year'
    begin = today.startOf(unit)
    end = today.endOf(unit)
  }
  return [formatDate(begin.toDate()), formatDate(end.toDate())]
}

/** The x-axis label of a row's date: "MM-DD", "周3" / "周日", the day of the month, or "5月". */
export function trendLabel(type: TradeTrendType, date: string): string {
  const day = dayjs(date)
  switch (type) {
    case 1:
      return day.format('MM-DD')
    case 7:
      return `周${day.day() === 0 ? '日' : day.day()}`
    case 30:
      return String(day.date())
    default:
      return `${day.month() + 1}月`
  }
}

export interface TrendSeries {
  name: string
  type: 'bar' | 'line'
  data: number[]
}

const yuan = (fen: number | undefined): number => Number(fenToYuan(fen))

/** Amount bars and count lines: the current period only for 30 days, else previous and current. */
export function trendSeries(type: TradeTrendType, rows: DataComparisonRespVO<TradeOrderTrendRespVO>[]): TrendSeries[] {
  const current = rows.map((row) => row.value)
  if (type === 1) {
    return [
      { name: '订单金额', type: 'bar', data: current.map((v) => yuan(v?.orderPayPrice)) },
      { name: '订单数量', type: 'line', data: current.map((v) => v?.orderPayCount ?? 0) },
    ]
  }
  const [previousAmount, currentAmount, previousCount, currentCount] = PERIOD_SERIES[type]
  const previous = rows.map((row) => row.reference)
  return [
    { name: previousAmount, type: 'bar', data: previous.map((v) => yuan(v?.orderPayPrice)) },
    { name: currentAmount, type: 'bar', data: current.map((v) => yuan(v?.orderPayPrice)) },
    { name: previousCount, type: 'line', data: previous.map((v) => v?.orderPayCount ?? 0) },
    { name: currentCount, type: 'line', data: current.map((v) => v?.orderPayCount ?? 0) },
  ]
}

/** Labels of the rows, from the current period's dates. */
export function trendLabels(type: TradeTrendType, rows: DataComparisonRespVO<TradeOrderTrendRespVO>[]): string[] {
  return rows.map((row) => trendLabel(type, row.value?.date ?? row.reference?.date ?? ''))
}
