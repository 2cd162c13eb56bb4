import { describe, expect, it } from 'vitest'

import { formatDate } from '@/utils/formatTime'

import {
  discountFormat,
  remainedCountFormat,
  takeLimitCountFormat,
  totalCountFormat,
  userPriceFormat,
  validityTypeFormat,
} from '../formatter'

describe('coupon display texts', () => {
  it.each([
    [{ discountType: 1, discountPrice: 500 }, '￥5.00'],
    [{ discountType: 2, discountPercent: 85 }, '85%'],
    [{ discountType: 3 }, '未知【3】'],
  ])('discount of %o is %s', (row, text) => {
    expect(discountFormat(row)).toBe(text)
  })

  it.each([
    [-1, '无领取限制'],
    [2, '2 张/人'],
    [undefined, ' '],
  ])('take limit %s is "%s"', (takeLimitCount, text) => {
    expect(takeLimitCountFormat({ takeLimitCount })).toBe(text)
  })

  it('validity: a term after taking, fixed dates, or unknown', () => {
    expect(validityTypeFormat({ validityType: 2, fixedStartTerm: 0, fixedEndTerm: 7 })).toBe('领取后第 0 - 7 天内可用')
    const [start, end] = [Date.UTC(2026, 8, 1, 1), Date.UTC(2026, 9, 1, 15, 59, 59)]
    expect(validityTypeFormat({ validityType: 1, validStartTime: start, validEndTime: end })).toBe(`${formatDate(start)} 至 ${formatDate(end)}`)
    expect(validityTypeFormat({ validityType: 9 })).toBe('未知【9】')
  })

  it.each([
    [{ totalCount: -1, takeCount: 12 }, '不限制', '不限制'],
    [{ totalCount: 100, takeCount: 37 }, '100', '63'],
  ])('counts of %o: total %s, remaining %s', (row, total, remaining) => {
    expect([totalCountFormat(row), remainedCountFormat(row)]).toEqual([total, remaining])
  })

  it('minimum spend in yuan', () => {
    expect(userPriceFormat({ usePrice: 9990 })).toBe('￥99.90')
  })
})
