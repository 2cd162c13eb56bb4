import { describe, expect, it } from 'vitest'
import { formatDate } from '@/utils/formatTime'
import { couponConditionText, couponValidityText, couponValueText } from '../couponPreview'

const amountOff = { discountType: 1, discountPrice: 1000, usePrice: 10000 }
const percentOff = { discountType: 2, discountPercent: 85, usePrice: 0 }

describe('coupon preview texts', () => {
  it.each([
    [amountOff, '10.00 元'],
    [{ discountType: 1, discountPrice: 550 }, '5.50 元'],
    [percentOff, '8.5 折'],
    [{ discountType: 2, discountPercent: 80 }, '8 折'],
  ])('the value of %j is "%s"', (coupon, text) => {
    expect(couponValueText(coupon)).toBe(text)
  })

  it.each([
    [amountOff, '满100.00元，减10.00元'],
    [{ ...amountOff, usePrice: 0 }, '减10.00元'],
    [{ ...amountOff, usePrice: null }, '减10.00元'],
    [percentOff, '打8.5折'],
    [{ ...percentOff, usePrice: 5000 }, '满50.00元，打8.5折'],
  ])('the condition of %j is "%s"', (coupon, text) => {
    expect(couponConditionText(coupon)).toBe(text)
  })

  it('shows a date range as 有效期 from … to …', () => {
    const start = new Date(2026, 0, 1).getTime()
    const end = new Date(2026, 0, 31).getTime()
    expect(couponValidityText({ validityType: 1, validStartTime: start, validEndTime: end })).toBe(`有效期：${formatDate(start)} 至 ${formatDate(end)}`)
  })

  it('shows a term as the days after the coupon is taken', () => {
    expect(couponValidityText({ validityType: 2, fixedStartTerm: 1, fixedEndTerm: 7 })).toBe('领取后第 1 - 7 天内可用')
  })
})
