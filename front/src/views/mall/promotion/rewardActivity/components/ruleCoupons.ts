// The coupons of a reward tier as listed in the form, and the map the server keeps of them.

import type { CouponTemplateVO } from '@/api/mall/promotion/coupon/couponTemplate'

/** A listed coupon template with the number given ("送 N 张"); empty until typed. */
export type GiveCoupon = CouponTemplateVO & { giveCount?: number }

/** The templates listed with their counts from the tier's map, in the order loaded. */
export function listedCoupons(templates: CouponTemplateVO[], counts: Record<number, number> | undefined): GiveCoupon[] {
  return templates.map((template) => ({ ...template, giveCount: template.id === undefined ? undefined : counts?.[template.id] }))
}

/** The chosen templates appended, except those already listed (their counts stay). */
export function withChosen(listed: GiveCoupon[], chosen: CouponTemplateVO[]): GiveCoupon[] {
  const known = new Set(listed.map((coupon) => coupon.id))
  return [...listed, ...chosen.filter((template) => !known.has(template.id)).map((template) => ({ ...template, giveCount: undefined }))]
}

/** Exactly the listed templates, each with its count. */
export function countsOf(listed: GiveCoupon[]): Record<number, number> {
  return Object.fromEntries(listed.filter((coupon) => coupon.id !== undefined).map((coupon) => [coupon.id, coupon.giveCount]))
}

/** Whether every listed coupon gives at least one. */
export function everyCountGiven(listed: GiveCoupon[]): boolean {
  return listed.every((coupon) => Number.isInteger(coupon.giveCount) && (coupon.giveCount ?? 0) >= 1)
}

export const COUPON_COUNT_MISSING = '请填写赠送优惠券的数量（至少 1 张）'
