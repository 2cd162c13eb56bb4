// The ERP home's figure cards and charts from the four statistics replies.

import type { ErpSummary, ErpTimeSummary } from '@/api/erp/statistics'
import { numberOf } from '@/utils/decimal'
import type { EChartsOption } from 'echarts'

export interface FigureCard {
  title: string
  value: number
}

/** A settled reply's value, or undefined when it failed (the failure was already reported). */
export function settledValue<T>(result: PromiseSettledResult<T>): T | undefined {
  return result.status === 'fulfilled' ? result.value : undefined
}

/** A figure of a summary; a missing field or a failed reply counts 0. */
function figure(summary: ErpSummary | null | undefined, field: keyof ErpSummary): number {
  return numberOf(summary?.[field]) ?? 0
}

/** The eight cards: today's and yesterday's sales and purchases, then this month's and year's. */
export function figureCards(sale: ErpSummary | null | undefined, purchase: ErpSummary | null | undefined): FigureCard[] {
  return [
    { title: '今日销售', value: figure(sale, 'todayPrice') },
    { title: '昨日销售', value: figure(sale, 'yesterdayPrice') },
    { title: '今日采购', value: figure(purchase, 'todayPrice') },
    { title: '昨日采购', value: figure(purchase, 'yesterdayPrice') },
    { title: '本月销售', value: figure(sale, 'monthPrice') },
    { title: '今年销售', value: figure(sale, 'yearPrice') },
    { title: '本月采购', value: figure(purchase, 'monthPrice') },
    { title: '今年采购', value: figure(purchase, 'yearPrice') },
  ]
}

/** A line chart of amounts over time: smoothed, filled, with zoom, brush and saving as a picture. */
export function timeChart(title: string, points: ErpTimeSummary[] | null | undefined): EChartsOption {
  const rows = points ?? []
  return {
    title: { text: title, left: 'center' },
    tooltip: { trigger: 'axis' },
    grid: { left: 40, right: 40, bottom: 40, containLabel: true },
    toolbox: {
      feature: {
        dataZoom: { yAxisIndex: false },
        brush: { type: ['lineX', 'clear'] },
        saveAsImage: { show: true, name: title },
      },
    },
    xAxis: { type: 'category', boundaryGap: false, data: rows.map((row) => row.time) },
    yAxis: { type: 'value' },
    series: [{ name: '金额', type: 'line', smooth: true, areaStyle: {}, data: rows.map((row) => row.price) }],
  }
}
