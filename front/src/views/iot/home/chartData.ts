// The overview's chart data, free of the chart library: the message axis and series, the gauges'
// maximum and the time ranges of the buttons.

import dayjs from 'dayjs'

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
