// A statistics tab made of a chart above a table, told as data: what it asks for, the chart it
// draws and the table it lists. `StatisticsChartTab` shows any such tab.

import type { EChartsOption } from 'echarts'

import type { StatisticsQueryForm } from './query'

export interface ChartTabColumn<R> {
  label: string
  /** The cell's text or number. */
  value: (row: R) => unknown
  /** Shown as the dictionary's tag instead of text. */
  dictType?: string
  minWidth?: number
}

export interface ChartTab<D, R> {
  /** Names the tab in logs. */
  label: string
  load: (query: StatisticsQueryForm) => Promise<D>
  chart: (data: D) => EChartsOption
  rows: (data: D) => R[]
  columns: ChartTabColumn<R>[]
}

/** A tab whose data and row types are checked here and forgotten by the shared component. */
export function chartTab<D, R>(tab: ChartTab<D, R>): ChartTab<unknown, unknown> {
  return tab as unknown as ChartTab<unknown, unknown>
}
