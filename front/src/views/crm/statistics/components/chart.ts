// Pieces every CRM statistics chart shares.

import type { EChartsOption } from 'echarts'

/** The toolbox button that saves the chart as a picture named after it. */
export function saveAsImage(name: string) {
  return { feature: { saveAsImage: { show: true, name } } }
}

export interface BarSeries {
  name: string
  data: number[]
}

/** Two bar series over the same categories, each on a value axis of its own from 0 in whole steps. */
export function twoBarChart(title: string, xName: string, categories: string[], bars: [BarSeries, BarSeries]): EChartsOption {
  return {
    grid: { left: 20, right: 20, bottom: 40, containLabel: true },
    legend: {},
    series: bars.map((bar, index) => ({ name: bar.name, type: 'bar' as const, yAxisIndex: index, data: bar.data })),
    toolbox: saveAsImage(title),
    tooltip: { trigger: 'axis', axisPointer: { type: 'shadow' } },
    xAxis: { type: 'category', name: xName, nameLocation: 'middle', nameGap: 30, data: categories },
    yAxis: bars.map((bar, index) => ({
      type: 'value' as const,
      name: bar.name,
      min: 0,
      minInterval: 1,
      ...(index > 0 ? { splitLine: { lineStyle: { type: 'dotted' as const, opacity: 0.7 } } } : {}),
    })),
  }
}
