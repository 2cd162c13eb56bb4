// Texts of a coupon in the coupon card's preview: its value, its condition and its validity.

import { fenToYuan } from '@/utils'
import { CouponTemplateValidityTypeEnum, PromotionDiscountTypeEnum } from '@/utils/constants'
import { validityTypeFormat } from '@/views/mall/promotion/coupon/formatter'
import type { CouponTemplateVO } from '@/api/mall/promotion/coupon/couponTemplate'

type CouponTexts = Partial<
  Pick<
    CouponTemplateVO,
    'discountType' | 'discountPrice' | 'discountPercent' | 'usePrice' | 'validityType' | 'validStartTime' | 'validEndTime' | 'fixedStartTerm' | 'fixedEndTerm'
  >
>

const isPercent = (coupon: CouponTexts) => coupon.discountType === PromotionDiscountTypeEnum.PERCENT.type

/** The server keeps the share paid in per cent (80); shoppers read tenths: "8 折", "8.5 折". */
function tenths(percent: number | null | undefined): string {
  return String(Math.round(percent ?? 0) / 10)
}

/** "8 折" for a percentage, else the amount off: "10.00 元". */
export function couponValueText(coupon: CouponTexts): string {
  return isPercent(coupon) ? `${tenths(coupon.discountPercent)} 折` : `${fenToYuan(coupon.discountPrice)} 元`
}

/** "满100.00元，减10.00元", "打8折" (no minimum spend) and the like. */
export function couponConditionText(coupon: CouponTexts): string {
  const minimum = (coupon.usePrice ?? 0) > 0 ? `满${fenToYuan(coupon.usePrice)}元，` : ''
  const discount = isPercent(coupon) ? `打${tenths(coupon.discountPercent)}折` : `减${fenToYuan(coupon.discountPrice)}元`
  return minimum + discount
}

/** "有效期：2026-01-01 至 2026-01-31" for a date range, else the days after the coupon is taken. */
export function couponValidityText(coupon: CouponTexts): string {
  const text = validityTypeFormat(coupon)
  return coupon.validityType === CouponTemplateValidityTypeEnum.DATE.type ? `有效期：${text}` : text
}
