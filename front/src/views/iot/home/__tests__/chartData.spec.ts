import dayjs from 'dayjs'
import { describe, expect, it } from 'vitest'

import { gaugeMax, gaugeSeries, gaugeText, messageSeries, rangeOf } from '../chartData'

describe('overview chart data', () => {
  it('joins both lists on their times compared as numbers, with 0 where a list lacks one', () => {
    const t1 = new Date(2026, 11, 1, 9).getTime()
    const t2 = t1 + 3_600_000
    const t3 = t1 + 10 * 3_600_000 // a longer text than t1 that sorts after it only as a number
    const series = messageSeries([{ [String(t3)]: 5 }, { [String(t1)]: 2 }], [{ [String(t2)]: 7 }])
    expect(series.labels).toEqual([t1, t2, t3].map((t) => dayjs(t).format('YYYY-MM-DD HH:mm')))
    expect(series.upstream).toEqual([2, 0, 5])
    expect(series.downstream).toEqual([0, 7, 0])
  })

  it('sorts times of different lengths by value', () => {
    const series = messageSeries([{ '900000000000': 1 }, { '1000000000000': 2 }], [])
    expect(series.upstream).toEqual([1, 2])
  })

  it.each([
    [0, 100],
    [24, 24],
  ])('gauge maximum with %i devices is %i', (count, max) => {
    expect(gaugeMax(count)).toBe(max)
  })

  it.each([
    ['no devices and a zero count', 0, 0, 100, 0, '0 个'],
    ['a count the reply left out', undefined, 0, 100, 0, '0 个'],
    ['an empty count and device total', null, null, 100, 0, '0 个'],
    ['7 of 24 devices', 7, 24, 24, 7, '7 个'],
  ])('a gauge with %s: its maximum, value and text', (_case, value, deviceCount, max, shown, text) => {
    const series = gaugeSeries(value, deviceCount, '#0d9')
    expect(series.max).toBe(max)
    expect(series.data).toEqual([{ value: shown }])
    const formatter = (series.detail as { formatter: (value: unknown) => string }).formatter
    expect(formatter(shown)).toBe(text)
  })

  it('a gauge shows whole devices while its value animates', () => {
    expect(gaugeText(2.6)).toBe('3 个')
  })

  it.each([
    ['1h', 3_600_000],
    ['24h', 86_400_000],
    ['7d', 604_800_000],
  ] as const)('%s spans %i ms', (key, span) => {
    const range = rangeOf(key, 1_000_000_000_000)
    expect(range.endTime - range.startTime).toBe(span)
    expect(range.endTime).toBe(1_000_000_000_000)
  })
})
