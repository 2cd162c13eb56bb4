// Charts and the transposed table of the performance page: one tab per kind of figure.

import type { EChartsOption } from 'echarts'

import type { CrmPerformanceRespVO } from '@/api/crm/statistics/performance'
import { moneyText } from '@/utils/money'

import { saveAsImage } from '../components/chart'
import { growthRate, NO_GROWTH_BASE, RATE_PLACES } from '../components/figures'

/** What a tab counts: contracts signed (个) or an amount (元). */
export interface PerformanceKind {
  /** 合同数量, 合同金额 or 回款金额. */
  word: string
  amount: boolean
}

export const CONTRACT_COUNT: PerformanceKind = { word: '合同数量', amount: false }
export const CONTRACT_PRICE: PerformanceKind = { word: '合同金额', amount: true }
export const RECEIVABLE_PRICE: PerformanceKind = { word: '回款金额', amount: true }

const unitOf = (kind: PerformanceKind) => (kind.amount ? '（元）' : '（个）')

/** The month-on-month and year-on-year rates of each month. */
export function growthRates(rows: CrmPerformanceRespVO[]) {
  return {
    monthOnMonth: rows.map((row) => growthRate(row.currentMonthCount, row.lastMonthCount)),
    yearOnYear: rows.map((row) => growthRate(row.currentMonthCount, row.lastYearCount)),
  }
}

export function performanceOptions(rows: CrmPerformanceRespVO[], kind: PerformanceKind): EChartsOption {
  const unit = unitOf(kind)
  const { monthOnMonth, yearOnYear } = growthRates(rows)
  return {
    grid: { left: 20, right: 30, bottom: 20, containLabel: true },
    legend: {},
    toolbox: saveAsImage(`员工${kind.word}统计`),
    tooltip: { trigger: 'axis', axisPointer: { type: 'shadow' } },
    xAxis: { type: 'category', data: rows.map((row) => row.time) },
    yAxis: [
      { type: 'value', name: kind.amount ? '金额（元）' : '数量（个）', min: 0 },
      { type: 'value', name: '', axisLabel: { formatter: '{value}%' } },
    ],
    series: [
      { name: `当月${kind.word}${unit}`, type: 'line', yAxisIndex: 0, data: rows.map((row) => row.currentMonthCount) },
      { name: `上月${kind.word}${unit}`, type: 'line', yAxisIndex: 0, data: rows.map((row) => row.lastMonthCount) },
      { name: `去年同月${kind.word}${unit}`, type: 'line', yAxisIndex: 0, data: rows.map((row) => row.lastYearCount) },
      // A month without a divisor draws no point ("NULL" is no number to the chart).
      { name: '环比增长率（%）', type: 'line', yAxisIndex: 1, data: monthOnMonth },
      { name: '同比增长率（%）', type: 'line', yAxisIndex: 1, data: yearOnYear },
    ],
  }
}

const rateText = (rate: number | typeof NO_GROWTH_BASE) => (rate === NO_GROWTH_BASE ? rate : rate.toFixed(RATE_PLACES))

/**
 * The table turned on its side: a row per figure titled in the "日期" column, a column per month
 * headed by its `time` (keyed by position, since a month's text is no safe property name).
 */
export function performanceTable(rows: CrmPerformanceRespVO[], kind: PerformanceKind) {
  const unit = unitOf(kind)
  const value = (figure: number) => (kind.amount ? moneyText(figure) : String(figure ?? 0))
  const { monthOnMonth, yearOnYear } = growthRates(rows)
  const lines: Array<[string, string[]]> = [
    [`当月${kind.word}统计${unit}`, rows.map((row) => value(row.currentMonthCount))],
    [`上月${kind.word}统计${unit}`, rows.map((row) => value(row.lastMonthCount))],
    [`去年当月${kind.word}统计${unit}`, rows.map((row) => value(row.lastYearCount))],
    ['环比增长率（%）', monthOnMonth.map(rateText)],
    ['同比增长率（%）', yearOnYear.map(rateText)],
  ]
  return {
    columns: rows.map((row, i) => ({ prop: `m${i}`, label: row.time })),
    data: lines.map(([title, cells]) => ({ title, ...Object.fromEntries(cells.map((cell, i) => [`m${i}`, cell])) }) as Record<string, string>),
  }
}
