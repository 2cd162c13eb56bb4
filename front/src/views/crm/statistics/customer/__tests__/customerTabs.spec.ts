import { describe, expect, it } from 'vitest'

import { conversionChart, dealCycleByDateChart, followUpTypeChart, productNameOf } from '../customerTabs'

type Series = { name: string; data: unknown[] }
const seriesOf = (option: { series?: unknown }) => option.series as Series[]

describe('customer analysis charts', () => {
  it('converts each date\'s deals over its new customers, 0 for a date without any', () => {
    const option = conversionChart([
      { time: '2026-12-07', customerCreateCount: 8, customerDealCount: 3 },
      { time: '2026-12-09', customerCreateCount: 0, customerDealCount: 1 },
      { time: '2026-12-10', customerCreateCount: 3, customerDealCount: 1 },
    ])
    expect(seriesOf(option)).toEqual([{ name: '客户转化率', type: 'line', data: [37.5, 0, 33.33] }])
  })

  it('pairs each date\'s deal cycle with the deals of that date from the customer figures', () => {
    const option = dealCycleByDateChart(
      [
        { time: '2026-12-07', customerDealCycle: 12 },
        { time: '2026-12-14', customerDealCycle: 0 },
      ],
      [{ time: '2026-12-07', customerCreateCount: 5, customerDealCount: 2 }],
    )
    expect(seriesOf(option).map((series) => [series.name, series.data])).toEqual([
      ['成交周期(天)', [12, 0]],
      ['成交客户数', [2, 0]],
    ])
  })

  it('the follow-up pie\'s tooltip shows shares, and each slice holds its count', () => {
    const option = followUpTypeChart([
      { followUpType: 1, followUpRecordCount: 6 },
      { followUpType: 4, followUpRecordCount: 2 },
    ])
    expect(option.tooltip).toMatchObject({ formatter: '{b} : {d}%' })
    expect(seriesOf(option)[0]!.data.map((slice) => (slice as { value: number }).value)).toEqual([6, 2])
  })

  it.each([
    ['Office 办公软件实训课', 'Office 办公软件实训课'],
    [null, '未知'],
    [undefined, '未知'],
    ['', '未知'],
  ])('product %s is named %s', (productName, expected) => {
    expect(productNameOf({ productName, customerDealCycle: 1, customerDealCount: 1 })).toBe(expected)
  })
})
