// The four charts of the statistics page, built from the server's day rows.

import type { EChartsOption } from 'echarts'

import type { InterfaceSummaryRow, UpstreamMessageRow, UserCumulateRow, UserSummaryRow } from '@/api/mp/statistics'

import { placeByRefDate } from './statistics'

const GREEN = '#67C23A'
const RED = '#E5323E'
const ORANGE = '#E6A23C'
const BLUE = '#409EFF'

const label = { show: true }

function chart(axis: string[], type: 'bar' | 'line', series: Array<{ name: string; data: number[]; color?: string }>, integer: boolean): EChartsOption {
  return {
    color: series.map((s) => s.color).filter((c): c is string => c !== undefined),
    legend: { data: series.map((s) => s.name) },
    tooltip: { trigger: 'axis' },
    grid: { left: 40, right: 20, bottom: 30, containLabel: true },
    xAxis: { type: 'category', data: axis },
    yAxis: { type: 'value', minInterval: integer ? 1 : 0 },
    series: series.map((s) => ({ name: s.name, type, data: s.data, label })),
  }
}

export function userSummaryChart(axis: string[], rows: UserSummaryRow[]): EChartsOption {
  return chart(axis, 'bar', [
    { name: '新增用户', data: placeByRefDate(axis, rows, (r) => r.newUser), color: GREEN },
    { name: '取消关注的用户', data: placeByRefDate(axis, rows, (r) => r.cancelUser), color: RED },
  ], true)
}

export function userCumulateChart(axis: string[], rows: UserCumulateRow[]): EChartsOption {
  return chart(axis, 'line', [{ name: '累计用户量', data: rows.map((r) => r.cumulateUser) }], true)
}

export function upstreamMessageChart(axis: string[], rows: UpstreamMessageRow[]): EChartsOption {
  return chart(axis, 'line', [
    { name: '用户发送人数', data: rows.map((r) => r.messageUser) },
    { name: '用户发送条数', data: rows.map((r) => r.messageCount) },
  ], true)
}

export function interfaceSummaryChart(axis: string[], rows: InterfaceSummaryRow[]): EChartsOption {
  return chart(axis, 'bar', [
    { name: '被动回复用户消息的次数', data: rows.map((r) => r.callbackCount), color: GREEN },
    { name: '失败次数', data: rows.map((r) => r.failCount), color: RED },
    { name: '最大耗时', data: rows.map((r) => r.maxTimeCost), color: ORANGE },
    { name: '总耗时', data: rows.map((r) => r.totalTimeCost), color: BLUE },
  ], false)
}

/** A chart with the axis and no series values (its request failed or has not answered). */
export function emptyChart(axis: string[]): EChartsOption {
  return chart(axis, 'bar', [], false)
}
