// Charts of the sales funnel page.

import type { EChartsOption } from 'echarts'

import type {
  CrmBusinessInversionRateSummaryByDateRespVO,
  CrmBusinessSummaryByDateRespVO,
  CrmFunnelSummaryRespVO,
} from '@/api/crm/statistics/funnel'

import { saveAsImage } from '../components/chart'
import { percentRate } from '../components/figures'

/** 客户视角 draws fixed stage sizes; 动态视角 draws the counts themselves. */
export type FunnelView = 'customer' | 'dynamic'

export const FUNNEL_VIEWS: Array<{ value: FunnelView; label: string }> = [
  { value: 'customer', label: '客户视角' },
  { value: 'dynamic', label: '动态视角' },
]

// The customer view keeps the funnel's shape whatever the counts.
const FIXED_SIZES = [60, 40, 20]

/** The three stages: named with their counts (a missing count as 0), sized as the view asks. */
export function funnelStages(summary: CrmFunnelSummaryRespVO | undefined, view: FunnelView): Array<{ name: string; value: number }> {
  const counts = [summary?.customerCount ?? 0, summary?.businessCount ?? 0, summary?.businessWinCount ?? 0]
  const names = ['客户', '商机', '赢单']
  return counts.map((count, i) => ({ name: `${names[i]}-${count}个`, value: view === 'customer' ? FIXED_SIZES[i]! : count }))
}

export function funnelOptions(summary: CrmFunnelSummaryRespVO | undefined, view: FunnelView): EChartsOption {
  const data = funnelStages(summary, view)
  return {
    title: { text: '销售漏斗', top: 10 },
    tooltip: { trigger: 'item', formatter: '{b}' },
    toolbox: saveAsImage('销售漏斗'),
    legend: { data: data.map((stage) => stage.name), bottom: 0 },
    series: [
      {
        name: '销售漏斗',
        type: 'funnel',
        left: '10%',
        top: 60,
        bottom: 60,
        width: '80%',
        min: 0,
        // Large counts still fit the drawing.
        max: Math.max(100, ...data.map((stage) => stage.value)),
        sort: 'descending',
        gap: 2,
        label: { show: true, position: 'inside' },
        labelLine: { length: 10, lineStyle: { width: 1, type: 'solid' } },
        itemStyle: { borderColor: '#fff', borderWidth: 1 },
        emphasis: { label: { fontSize: 20 } },
        data,
      },
    ],
  }
}

/** New opportunities by date: their number and their amount, on an axis each. */
export function businessSummaryOptions(rows: CrmBusinessSummaryByDateRespVO[]): EChartsOption {
  return {
    grid: { left: 20, right: 40, bottom: 20, containLabel: true },
    legend: {},
    toolbox: saveAsImage('新增商机分析'),
    tooltip: { trigger: 'axis', axisPointer: { type: 'shadow' } },
    xAxis: { type: 'category', data: rows.map((row) => row.time) },
    yAxis: [
      { type: 'value', name: '新增商机数量', min: 0, minInterval: 1 },
      { type: 'value', name: '新增商机金额', min: 0, splitLine: { lineStyle: { type: 'dotted', opacity: 0.7 } } },
    ],
    series: [
      { name: '新增商机数量', type: 'bar', yAxisIndex: 0, data: rows.map((row) => row.businessCreateCount) },
      { name: '新增商机金额', type: 'bar', yAxisIndex: 1, data: rows.map((row) => row.totalPrice) },
    ],
  }
}

/** Won share of the opportunities by date as a line, the counts as bars. */
export function inversionRateOptions(rows: CrmBusinessInversionRateSummaryByDateRespVO[]): EChartsOption {
  return {
    color: ['#6ca2ff', '#6ac9d7', '#ff7474'],
    grid: { left: 20, right: 40, bottom: 50, containLabel: true },
    legend: { bottom: 0 },
    toolbox: saveAsImage('商机转化率分析'),
    tooltip: { trigger: 'axis', axisPointer: { type: 'shadow' } },
    xAxis: { type: 'category', data: rows.map((row) => row.time) },
    yAxis: [
      { type: 'value', name: '赢单转化率', min: 0, axisLabel: { formatter: '{value}%' } },
      { type: 'value', name: '商机数', min: 0, minInterval: 1, axisLabel: { formatter: '{value}个' } },
    ],
    series: [
      { name: '赢单转化率', type: 'line', yAxisIndex: 0, data: rows.map((row) => percentRate(row.businessWinCount, row.businessCount)) },
      { name: '商机总数', type: 'bar', yAxisIndex: 1, barWidth: 15, data: rows.map((row) => row.businessCount) },
      { name: '赢单商机数', type: 'bar', yAxisIndex: 1, barWidth: 15, data: rows.map((row) => row.businessWinCount) },
    ],
  }
}
