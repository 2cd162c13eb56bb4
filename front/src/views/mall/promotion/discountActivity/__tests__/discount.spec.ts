import { describe, expect, it } from 'vitest'

import { configToFen, configToYuan } from '@/views/mall/promotion/components/activityProducts'

import { amountForPercent, percentForAmount } from '../discount'
import { DISCOUNT_KIND } from '../discountActivity'

const HUNDRED_YUAN = 10000

describe('a discount typed as an amount fills the percentage paid', () => {
  it.each([
    ['20 yuan off 100 yuan', HUNDRED_YUAN, 20, 80],
    ['75 yuan off 100 yuan', HUNDRED_YUAN, 75, 25],
    ['14.95 off 59.80', 5980, 14.95, 75],
    ['a third off', 300, 1, 66.67],
    ['a price of 0', 0, 20, 0],
  ])('%s', (_case, priceFen, amount, percent) => {
    expect(percentForAmount(priceFen, amount)).toBe(percent)
  })

  it.each([0, -5])('an amount of %s is ignored', (amount) => {
    expect(percentForAmount(HUNDRED_YUAN, amount)).toBeUndefined()
  })
})

describe('a discount typed as a percentage fills the amount off', () => {
  it.each([
    [HUNDRED_YUAN, 75, 25],
    [HUNDRED_YUAN, 80, 20],
    [5980, 80, 11.96],
    [0, 50, 0],
  ])('%s fen at %s%% paid takes %s yuan off', (priceFen, percent, amount) => {
    expect(amountForPercent(priceFen, percent)).toBe(amount)
  })

  it.each([0, -1, 100, 120])('a percentage of %s is ignored', (percent) => {
    expect(amountForPercent(HUNDRED_YUAN, percent)).toBeUndefined()
  })
})

describe('discount settings travel in hundredths', () => {
  it.each([
    [{ discountPrice: 25, discountPercent: 75 }, { discountPrice: 2500, discountPercent: 7500 }],
    [{ discountPrice: 20, discountPercent: 80 }, { discountPrice: 2000, discountPercent: 8000 }],
    [{ discountPrice: 11.96, discountPercent: 66.67 }, { discountPrice: 1196, discountPercent: 6667 }],
  ])('saved %j as %j', (form, wire) => {
    const setting = { skuId: 1, spuId: 4, discountType: 2, ...form }
    expect(configToFen(setting, DISCOUNT_KIND.moneyFields)).toEqual({ ...setting, ...wire })
    expect(configToYuan({ ...setting, ...wire }, DISCOUNT_KIND.moneyFields)).toEqual(setting)
  })
})
