import { describe, expect, it } from 'vitest'

import type { CouponTemplateVO } from '@/api/mall/promotion/coupon/couponTemplate'

import { couponTemplateToForm, couponTemplateToWire, emptyCouponTemplate } from '../template/couponTemplate'
import type { CouponTemplateForm } from '../template/couponTemplate'

const stored: CouponTemplateVO = {
  id: 9,
  name: '编程教材 8.5 折',
  status: 0,
  productScope: 3,
  productScopeValues: [7],
  discountType: 2,
  discountPrice: null,
  discountPercent: 85,
  discountLimitPrice: 3000,
  usePrice: 9990,
  takeType: 1,
  totalCount: 100,
  takeLimitCount: 2,
  takeCount: 4,
  validityType: 1,
  validStartTime: 1_790_000_000_000,
  validEndTime: 1_790_600_000_000,
  fixedStartTerm: null,
  fixedEndTerm: null,
}

const typed = (change: Partial<CouponTemplateForm>): CouponTemplateForm => ({ ...emptyCouponTemplate(), name: '券', ...change })

describe('coupon template form', () => {
  it('loads fen as yuan, the per cent as tenths, the two times as one range and the category', () => {
    const form = couponTemplateToForm(stored)
    expect([form.discountPercent, form.discountLimitPrice, form.usePrice]).toEqual([8.5, 30, 99.9])
    expect(form.validTimes).toEqual([1_790_000_000_000, 1_790_600_000_000])
    expect(form.productCategoryIds).toBe(7)
  })

  it.each([
    ['8.5 折', { discountType: 2, discountPercent: 8.5 }, { discountPercent: 85 }],
    ['9.9 折', { discountType: 2, discountPercent: 9.9 }, { discountPercent: 99 }],
    ['5 元 off, 99.9 元 spend', { discountPrice: 5, usePrice: 99.9 }, { discountPrice: 500, usePrice: 9990 }],
    ['0.29 元 limit', { discountType: 2, discountLimitPrice: 0.29 }, { discountLimitPrice: 29 }],
    ['take type 2', { takeType: 2, totalCount: 50, takeLimitCount: 3 }, { totalCount: -1, takeLimitCount: -1 }],
    ['take type 3', { takeType: 3, totalCount: 50, takeLimitCount: 3 }, { totalCount: -1, takeLimitCount: -1 }],
    ['take type 1', { takeType: 1, totalCount: 50, takeLimitCount: 3 }, { totalCount: 50, takeLimitCount: 3 }],
    ['category 7', { productScope: 3, productCategoryIds: 7, productSpuIds: [1] }, { productScopeValues: [7] }],
    ['products 1 and 3', { productScope: 2, productSpuIds: [1, 3], productCategoryIds: 7 }, { productScopeValues: [1, 3] }],
    ['all products', { productScope: 1, productSpuIds: [1], productCategoryIds: 7 }, { productScopeValues: [] }],
    ['fixed dates', { validTimes: [1000, 2000] }, { validStartTime: 1000, validEndTime: 2000 }],
    ['no dates', { validTimes: [] }, { validStartTime: undefined, validEndTime: undefined }],
  ] as Array<[string, Partial<CouponTemplateForm>, Partial<CouponTemplateVO>]>)('saves %s', (_case, change, expected) => {
    expect(couponTemplateToWire(typed(change))).toMatchObject(expected)
  })

  it('sends no form-only field', () => {
    const sent = couponTemplateToWire(typed({ validTimes: [1, 2], productSpuIds: [1] })) as unknown as Record<string, unknown>
    expect(['validTimes', 'productSpuIds', 'productCategoryIds'].filter((key) => key in sent)).toEqual([])
  })

  it('reopens a saved category template as it was typed', () => {
    const form = typed({ productScope: 3, productCategoryIds: 7, discountType: 2, discountPercent: 8.5, usePrice: 99.9 })
    const reopened = couponTemplateToForm(couponTemplateToWire(form))
    expect([reopened.productCategoryIds, reopened.discountPercent, reopened.usePrice]).toEqual([7, 8.5, 99.9])
  })
})
