import { describe, expect, it } from 'vitest'

import { CONTRACT_COUNT, CONTRACT_PRICE, growthRates, performanceOptions, performanceTable } from '../performance'

const row = (time: string, currentMonthCount: number, lastMonthCount: number, lastYearCount: number) => ({ time, currentMonthCount, lastMonthCount, lastYearCount })

describe('growthRates', () => {
  it.each([
    { current: 10, previous: 8, rate: 25 },
    { current: 6, previous: 8, rate: -25 },
    { current: 5, previous: 0, rate: 'NULL' },
    { current: 0, previous: 0, rate: 'NULL' },
    { current: 4, previous: 3, rate: 33.33 }, { current: 1, previous: 3, rate: -66.67 },
  ])('$current against $previous is $rate', ({ current, previous, rate }) => {
    expect(growthRates([row('2026-01', current, previous, previous)])).toEqual({ monthOnMonth: [rate], yearOnYear: [rate] })
  })
})

describe('performanceTable', () => {
  const rows = [row('2026-01', 10, 8, 0), row('2026-02', 4, 0, 5)]

  it('turns the months into columns and the figures into titled rows', () => {
    const table = performanceTable(rows, CONTRACT_COUNT)
    expect(table.columns).toEqual([{ prop: 'm0', label: '2026-01' }, { prop: 'm1', label: '2026-02' }])
    expect(table.data).toEqual([
      { title: '当月合同数量统计（个）', m0: '10', m1: '4' },
      { title: '上月合同数量统计（个）', m0: '8', m1: '0' },
      { title: '去年当月合同数量统计（个）', m0: '0', m1: '5' },
      { title: '环比增长率（%）', m0: '25.00', m1: 'NULL' },
      { title: '同比增长率（%）', m0: 'NULL', m1: '-20.00' },
    ])
  })

  it('writes amounts with two decimals and names them in yuan', () => {
    const table = performanceTable([row('2026-03', 1000.1, 300.2, 0)], CONTRACT_PRICE)
    expect(table.data.map((line) => [line.title, line.m0])).toEqual([
      ['当月合同金额统计（元）', '1000.10'],
      ['上月合同金额统计（元）', '300.20'],
      ['去年当月合同金额统计（元）', '0.00'],
      ['环比增长率（%）', '233.14'],
      ['同比增长率（%）', 'NULL'],
    ])
  })
})

describe('performanceOptions', () => {
  it('draws three figures on the left axis and the two rates on the right', () => {
    const options = performanceOptions([row('2026-01', 10, 8, 0)], CONTRACT_COUNT) as {
      series: Array<{ name: string; yAxisIndex: number; data: unknown[] }>
      yAxis: Array<{ name: string }>
    }
    expect(options.series.map((s) => [s.name, s.yAxisIndex, s.data])).toEqual([
      ['当月合同数量（个）', 0, [10]],
      ['上月合同数量（个）', 0, [8]],
      ['去年同月合同数量（个）', 0, [0]],
      ['环比增长率（%）', 1, [25]],
      ['同比增长率（%）', 1, ['NULL']],
    ])
    expect(options.yAxis[0]!.name).toBe('数量（个）')
    expect((performanceOptions([], CONTRACT_PRICE) as { yAxis: Array<{ name: string }> }).yAxis[0]!.name).toBe('金额（元）')
  })
})
