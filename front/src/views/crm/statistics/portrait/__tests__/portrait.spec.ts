import { describe, expect, it } from 'vitest'

import { areaMapOptions, PORTRAIT_SIDES, portraitRows, ringOptions } from '../portrait'

describe('portraitRows', () => {
  it.each([
    {
      rows: [{ level: 1, customerCount: 14, dealCount: 8 }, { level: 2, customerCount: 38, dealCount: 12 }, { level: 3, customerCount: 0, dealCount: 0 }],
      shares: [[26.92, 40], [73.08, 60], [0, 0]],
    },
    // No deals at all: every deal share is 0, not NaN.
    { rows: [{ level: 1, customerCount: 3, dealCount: 0 }, { level: 2, customerCount: 1, dealCount: 0 }], shares: [[75, 0], [25, 0]] },
    { rows: [], shares: [] },
  ])('shares of $rows', ({ rows, shares }) => {
    expect(portraitRows(rows).map((row) => [row.customerPortion, row.dealPortion])).toEqual(shares)
  })
})

describe('areaMapOptions', () => {
  const rows = [
    { areaName: '广西壮族自治区', customerCount: 7, dealCount: 2 },
    { areaName: '浙江省', customerCount: 36, dealCount: 14 },
    { areaName: '北京市', customerCount: 9, dealCount: 4 },
  ]

  it.each(PORTRAIT_SIDES.map((side) => ({ side, values: rows.map((row) => row[side.field]) })))('$side.title values the trimmed regions', ({ side, values }) => {
    const options = areaMapOptions(rows, side) as { series: Array<{ map: string; data: Array<{ name: string; value: number }> }>; visualMap: Record<string, unknown> }
    expect(options.series[0]!.map).toBe('china')
    expect(options.series[0]!.data.map((item) => [item.name, item.value])).toEqual([['广西', values[0]], ['浙江', values[1]], ['北京', values[2]]])
    expect(options.visualMap).toMatchObject({ min: 0, max: Math.max(...values), text: ['高', '低'], inRange: { color: ['#fff', '#3b82f6'] } })
  })
})

describe('ringOptions', () => {
  it('names the slices by their labels and draws a ring', () => {
    const options = ringOptions([{ source: 1, customerCount: 8, dealCount: 2 }], PORTRAIT_SIDES[1]!, () => '促销活动') as {
      series: Array<{ radius: string[]; data: unknown[] }>
    }
    expect(options.series[0]!.radius).toEqual(['40%', '70%'])
    expect(options.series[0]!.data).toEqual([{ name: '促销活动', value: 2 }])
  })
})
