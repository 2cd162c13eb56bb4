import { describe, expect, it } from 'vitest'

import type { TradeTrendType } from '@/api/mall/statistics/trade'

import { trendLabel, trendLabels, trendRange, trendSeries } from '../trend'

// A Wednesday.
const NOW = new Date(2026, 2, 11, 10, 30, 0)

describe('trendRange', () => {
  it.each<[TradeTrendType, [string, string]]>([
    [1, ['2026-02-09 00:00:00', '2026-03-11 23:59:59']],
    [7, ['2026-03-09 00:00:00', '2026-03-15 23:59:59']],
    [30, ['2026-03-01 00:00:00', '2026-03-31 23:59:59']],
    [365, ['2026-01-01 00:00:00', '2026-12-31 23:59:59']],
  ])('type %i asks for %j', (type, range) => {
    expect(trendRange(type, NOW)).toEqual(range)
  })

  it('runs the week from Monday to Sunday when today is Sunday', () => {
    expect(trendRange(7, new Date(2026, 2, 15, 8, 0, 0))).toEqual(['2026-03-09 00:00:00', '2026-03-15 23:59:59'])
  })
})

describe('trendLabel', () => {
  it.each<[TradeTrendType, string, string]>([
    [1, '2026-03-05', '03-05'],
    [7, '2026-03-11', '周3'],
    [7, '2026-03-15', '周日'],
    [30, '2026-03-05', '5'],
    [365, '2026-11-01', '11月'],
  ])('type %i labels %s as %s', (type, date, label) => {
    expect(trendLabel(type, date)).toBe(label)
  })
})

const row = (date: string, price: number, count: number, refPrice: number, refCount: number) => ({
  value: { date, orderPayPrice: price, orderPayCount: count },
  reference: { date, orderPayPrice: refPrice, orderPayCount: refCount },
})
const ROWS = [row('2026-03-09', 12345, 3, 990, 1), row('2026-03-10', 0, 0, 5000, 2)]

describe('trendSeries', () => {
  it('draws the current amounts in yuan and counts for the 30 days', () => {
    expect(trendSeries(1, ROWS)).toEqual([
      { name: '订单金额', type: 'bar', data: [123.45, 0] },
      { name: '订单数量', type: 'line', data: [3, 0] },
    ])
  })

  it.each<[TradeTrendType, string, string]>([
    [7, '上周', '本周'],
    [30, '上月', '本月'],
    [365, '去年', '今年'],
  ])('type %i compares %s with %s, the previous period from the reference', (type, previous, current) => {
    expect(trendSeries(type, ROWS)).toEqual([
      { name: `${previous}金额`, type: 'bar', data: [9.9, 50] },
      { name: `${current}金额`, type: 'bar', data: [123.45, 0] },
      { name: `${previous}数量`, type: 'line', data: [1, 2] },
      { name: `${current}数量`, type: 'line', data: [3, 0] },
    ])
  })

  it('labels the rows by their dates', () => {
    expect(trendLabels(7, ROWS)).toEqual(['周1', '周2'])
  })
})
