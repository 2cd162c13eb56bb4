import { describe, expect, it } from 'vitest'

import { funnelOptions, funnelStages, inversionRateOptions } from '../funnel'

describe('funnelStages', () => {
  it.each([
    { summary: { customerCount: 46, businessCount: 18, businessWinCount: 5 }, names: ['客户-46个', '商机-18个', '赢单-5个'], counts: [46, 18, 5] },
    { summary: { customerCount: 46, businessCount: 18 }, names: ['客户-46个', '商机-18个', '赢单-0个'], counts: [46, 18, 0] },
    { summary: {}, names: ['客户-0个', '商机-0个', '赢单-0个'], counts: [0, 0, 0] },
    { summary: undefined, names: ['客户-0个', '商机-0个', '赢单-0个'], counts: [0, 0, 0] },
  ])('$summary names the stages $names', ({ summary, names, counts }) => {
    const customer = funnelStages(summary, 'customer')
    expect(customer.map((stage) => stage.name)).toEqual(names)
    expect(customer.map((stage) => stage.value)).toEqual([60, 40, 20])
    const dynamic = funnelStages(summary, 'dynamic')
    expect(dynamic.map((stage) => stage.name)).toEqual(names)
    expect(dynamic.map((stage) => stage.value)).toEqual(counts)
  })

  it('draws a descending funnel with gap 2 and labels inside, saved under its name', () => {
    const options = funnelOptions({ customerCount: 3 }, 'dynamic') as { series: Array<Record<string, unknown>>; toolbox: unknown }
    expect(options.series[0]).toMatchObject({ type: 'funnel', name: '销售漏斗', sort: 'descending', gap: 2, label: { show: true, position: 'inside' } })
    expect(options.toolbox).toEqual({ feature: { saveAsImage: { show: true, name: '销售漏斗' } } })
  })
})

describe('inversionRateOptions', () => {
  it('draws the won share with two decimals, 0 for a date without opportunities', () => {
    const rows = [
      { time: '2026-12-07', businessCount: 3, businessWinCount: 1 },
      { time: '2026-12-14', businessCount: 0, businessWinCount: 0 },
      { time: '2026-12-21', businessCount: 4, businessWinCount: 4 },
    ]
    const options = inversionRateOptions(rows) as { series: Array<{ name: string; data: unknown[] }> }
    expect(options.series.map((s) => [s.name, s.data])).toEqual([
      ['赢单转化率', [33.33, 0, 100]],
      ['商机总数', [3, 0, 4]],
      ['赢单商机数', [1, 0, 4]],
    ])
  })
})
