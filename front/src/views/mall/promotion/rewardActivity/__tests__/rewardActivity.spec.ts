import { describe, expect, it } from 'vitest'

import type { RewardActivityVO } from '@/api/mall/promotion/reward/rewardActivity'

import { countsOf, everyCountGiven, listedCoupons, withChosen } from '../components/ruleCoupons'
import { emptyRewardActivity, newRewardRule, rewardToForm, rewardToWire } from '../rewardActivity'
import type { RewardActivityForm } from '../rewardActivity'

const stored: RewardActivityVO = {
  id: 4,
  name: '开学季满减送',
  startTime: 1000,
  endTime: 2000,
  conditionType: 10,
  productScope: 3,
  productScopeValues: [7],
  status: 0,
  rules: [{ limit: 9950, discountPrice: 1000, freeDelivery: true, point: 10, giveCouponTemplateCounts: { 3: 2 } }],
}

const withRule = (conditionType: number, limit: number, discountPrice = 5): RewardActivityForm => ({
  ...emptyRewardActivity(),
  name: '活动',
  startAndEndTime: [1000, 2000],
  conditionType,
  rules: [{ ...newRewardRule(), limit, discountPrice }],
})

describe('reward activity form', () => {
  it.each([
    ['a count threshold of 3 items', 20, 3, 3],
    ['an amount threshold of 99.5 yuan', 10, 99.5, 9950],
    ['an amount threshold of 0.29 yuan', 10, 0.29, 29],
  ])('sends %s as %s', (_case, conditionType, limit, sent) => {
    expect(rewardToWire(withRule(conditionType, limit)).rules[0]!.limit).toBe(sent)
  })

  it('converts the threshold by the condition chosen when saving', () => {
    const loaded = rewardToForm({ ...stored, conditionType: 20, rules: [{ ...stored.rules[0]!, limit: 3 }] })
    expect(rewardToWire({ ...loaded, conditionType: 10 }).rules[0]!.limit).toBe(300)
  })

  it('loads fen as yuan, the range and the category unwrapped; saves them back', () => {
    const form = rewardToForm(stored)
    expect([form.rules![0]!.limit, form.rules![0]!.discountPrice, form.startAndEndTime, form.productCategoryIds]).toEqual([99.5, 10, [1000, 2000], 7])
    const sent = rewardToWire(form)
    expect(sent).toMatchObject({ startTime: 1000, endTime: 2000, productScopeValues: [7], rules: [{ limit: 9950, discountPrice: 1000 }] })
    expect(['startAndEndTime', 'productSpuIds', 'productCategoryIds'].filter((key) => key in sent)).toEqual([])
  })

  it('takes a bare category id as the category and sends it as a list', () => {
    const form = rewardToForm({ ...stored, productScopeValues: 8 })
    expect(rewardToWire(form).productScopeValues).toEqual([8])
  })

  it('sends a missing money off as 0', () => {
    const form = withRule(10, 10)
    form.rules![0]!.discountPrice = undefined
    expect(rewardToWire(form).rules[0]!.discountPrice).toBe(0)
  })
})

describe('coupons of a tier', () => {
  const template = (id: number) => ({ id, name: `券${id}`, status: 0, productScope: 1, discountType: 1, takeType: 2, validityType: 2 })

  it('holds exactly the listed coupons with their counts', () => {
    const listed = listedCoupons([template(3), template(5)], { 3: 2, 5: 1, 9: 4 })
    expect(countsOf(listed)).toEqual({ 3: 2, 5: 1 })
    expect(countsOf(listed.slice(1))).toEqual({ 5: 1 })
  })

  it('adds chosen coupons not yet listed, with an empty count that is not enough to save', () => {
    const listed = withChosen(listedCoupons([template(3)], { 3: 2 }), [template(3), template(7)])
    expect(listed.map((coupon) => [coupon.id, coupon.giveCount])).toEqual([[3, 2], [7, undefined]])
    expect(everyCountGiven(listed)).toBe(false)
    expect(everyCountGiven([{ ...listed[1]!, giveCount: 0 }])).toBe(false)
    expect(everyCountGiven([{ ...listed[1]!, giveCount: 1 }])).toBe(true)
  })
})
