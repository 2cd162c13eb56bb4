// The fixed demonstration figures of the two dashboards and the chart options built from them.

import type { EChartsOption } from 'echarts'

import { t } from '@/hooks/web/useI18n'

/** Visits by source, for the access-source pie. */
export const ACCESS_SOURCES: readonly { key: string; value: number }[] = [
  { key: 'analysis.directAccess', value: 335 },
  { key: 'analysis.mailMarketing', value: 310 },
  { key: 'analysis.allianceAdvertising', value: 234 },
  { key: 'analysis.videoAdvertising', value: 135 },
  { key: 'analysis.searchEngines', value: 1548 },
]

/** Active users per weekday, Monday first. */
export const WEEKLY_ACTIVITY: readonly { key: string; value: number }[] = [
  { key: 'analysis.monday', value: 13253 },
  { key: 'analysis.tuesday', value: 34235 },
  { key: 'analysis.wednesday', value: 26321 },
  { key: 'analysis.thursday', value: 12340 },
  { key: 'analysis.friday', value: 24643 },
  { key: 'analysis.saturday', value: 1322 },
  { key: 'analysis.sunday', value: 1324 },
]

/** Estimated and actual sales per month, January first. */
export const MONTHLY_SALES: readonly { key: string; estimate: number; actual: number }[] = [
  { key: 'analysis.january', estimate: 100, actual: 120 },
  { key: 'analysis.february', estimate: 120, actual: 82 },
  { key: 'analysis.march', estimate: 161, actual: 91 },
  { key: 'analysis.april', estimate: 134, actual: 154 },
  { key: 'analysis.may', estimate: 105, actual: 162 },
  { key: 'analysis.june', estimate: 160, actual: 140 },
  { key: 'analysis.july', estimate: 165, actual: 145 },
  { key: 'analysis.august', estimate: 114, actual: 250 },
  { key: 'analysis.september', estimate: 163, actual: 134 },
  { key: 'analysis.october', estimate: 185, actual: 56 },
  { key: 'analysis.november', estimate: 118, actual: 99 },
  { key: 'analysis.december', estimate: 123, actual: 123 },
]

const SALES_ANIMATION_MS = 2800

export function accessSourceOptions(): EChartsOption {
  const title = t('analysis.userAccessSource')
  const data = ACCESS_SOURCES.map((source) => ({ name: t(source.key), value: source.value }))
  return {
    title: { text: title, left: 'center' },
    tooltip: { trigger: 'item', formatter: '{a} <br/>{b} : {c} ({d}%)' },
    legend: { top: 32, left: 'center', data: data.map((item) => item.name) },
    // The legend names the slices; labels around a small pie would only be cut short.
    series: [{ name: title, type: 'pie', radius: '50%', center: ['50%', '62%'], label: { show: false }, data }],
  }
}

export function weeklyActivityOptions(): EChartsOption {
  return {
    title: { text: t('analysis.weeklyUserActivity'), left: 'center' },
    tooltip: { trigger: 'axis', axisPointer: { type: 'shadow' } },
    grid: { left: 50, right: 20, bottom: 20 },
    xAxis: { type: 'category', data: WEEKLY_ACTIVITY.map((day) => t(day.key)), axisTick: { alignWithLabel: true } },
    yAxis: { type: 'value' },
    series: [
      {
        name: t('analysis.activeQuantity'),
        type: 'bar',
        barWidth: '60%',
        data: WEEKLY_ACTIVITY.map((day) => day.value),
      },
    ],
  }
}

export function monthlySalesOptions(): EChartsOption {
  const estimate = t('analysis.estimate')
  const actual = t('analysis.actual')
  return {
    title: { text: t('analysis.monthlySales'), left: 'center' },
    tooltip: { trigger: 'axis', axisPointer: { type: 'cross' }, padding: [5, 10] },
    legend: { data: [estimate, actual], top: 50 },
    grid: { left: 20, right: 20, bottom: 20, top: 80, containLabel: true },
    xAxis: { type: 'category', data: MONTHLY_SALES.map((month) => t(month.key)), boundaryGap: false, axisTick: { show: false } },
    yAxis: { axisTick: { show: false } },
    series: [
      {
        name: estimate,
        type: 'line',
        smooth: true,
        data: MONTHLY_SALES.map((month) => month.estimate),
        animationDuration: SALES_ANIMATION_MS,
        animationEasing: 'cubicInOut',
      },
      {
        name: actual,
        type: 'line',
        smooth: true,
        data: MONTHLY_SALES.map((month) => month.actual),
        animationDuration: SALES_ANIMATION_MS,
        animationEasing: 'quadraticOut',
      },
    ],
  }
}
