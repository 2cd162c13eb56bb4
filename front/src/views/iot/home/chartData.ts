// The overview's chart data, free of the chart library: the message axis and series, the gauges'
// maximum and the time ranges of the buttons.

import dayjs from 'dayjs'
import type { GaugeSeriesOption } from 'echarts'

export const RANGES = {
  '1h': 3_600_000,
  '24h': 86_400_000,
  '7d': 604_800_000,
} as const

export type RangeKey = keyof typeof RANGES

/** [startTime, endTime] of a range button, ending at `now`. */
export function rangeOf(key: RangeKey, now: number): { startTime: number; endTime: number } {
  return { startTime: now - RANGES[key], endTime: now }
}

/** The gauges' maximum: the device count, or 100 while there are no devices. */
export function gaugeMax(deviceCount: number): number {
  return deviceCount > 0 ? deviceCount : 100
}

/** A count as the gauges read it: a missing or non-numeric count is 0. */
export function countOf(value: unknown): number {
  const count = Number(value)
  return Number.isFinite(count) ? count : 0
}

/** The text in the middle of a gauge: "<n> 个" (whole numbers, also while the value animates). */
export function gaugeText(value: unknown): string {
  return `${Math.round(countOf(value))} 个`
}

/** One device-state gauge: a full ring without pointer or ticks, its maximum from the device count. */
export function gaugeSeries(value: unknown, deviceCount: unknown, color: string): GaugeSeriesOption {
  return {
    type: 'gauge',
    startAngle: 90,
    endAngle: -270,
    min: 0,
    max: gaugeMax(countOf(deviceCount)),
    pointer: { show: false },
    progress: { show: true, roundCap: true, itemStyle: { color } },
    axisLine: { lineStyle: { width: 12, color: [[1, '#E5E7EB']] } },
    axisTick: { show: false },
    splitLine: { show: false },
    axisLabel: { show: false },
    detail: { valueAnimation: true, fontSize: 24, offsetCenter: [0, 0], formatter: gaugeText, color },
    data: [{ value: countOf(value) }],
  }
}

type Counts = ReadonlyArray<Record<string, number>>

function countsByTime(list: Counts): Map<number, number> {
  const map = new Map<number, number>()
  for (const entry of list) for (const [time, count] of Object.entries(entry)) map.set(Number(time), Number(count))
  return map
}

/**
 * The message chart: the times of both lists, as numbers and sorted, labelled "YYYY-MM-DD HH:mm";
 * a time missing from a list counts 0 there.
 */
export function messageSeries(upstream: Counts, downstream: Counts) {
  const up = countsByTime(upstream)
  const down = countsByTime(downstream)
  const times = [...new Set([...up.keys(), ...down.keys()])].sort((a, b) => a - b)
  return {
    labels: times.map((time) => dayjs(time).format('YYYY-MM-DD HH:mm')),
    upstream: times.map((time) => up.get(time) ?? 0),
    downstream: times.map((time) => down.get(time) ?? 0),
  }
}
