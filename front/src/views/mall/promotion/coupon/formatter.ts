// Display texts of coupon templates and coupons, shared by the lists, the pickers and the reward tiers.

import { fenToYuan } from '@/utils'
import { PromotionDiscountTypeEnum, CouponTemplateValidityTypeEnum } from '@/utils/constants'
import { formatDate } from '@/utils/formatTime'

type Maybe<T> = T | null | undefined

const UNLIMITED = -1

const isEmpty = (value: unknown) => value === undefined || value === null || value === ''

/** "￥10.00" for an amount off, "85%" for a percentage, else "未知【type】". */
export function discountFormat(row: { discountType?: Maybe<number>; discountPrice?: Maybe<number>; discountPercent?: Maybe<number> }): string {
  if (row.discountType === PromotionDiscountTypeEnum.PRICE.type) return `￥${fenToYuan(row.discountPrice)}`
  if (row.discountType === PromotionDiscountTypeEnum.PERCENT.type) return `${row.discountPercent ?? ''}%`
  return `未知【${row.discountType ?? ''}】`
}

/** "无领取限制", "2 张/人", or " " when unknown. */
export function takeLimitCountFormat(row: { takeLimitCount?: Maybe<number> }): string {
  if (row.takeLimitCount === UNLIMITED) return '无领取限制'
  if (isEmpty(row.takeLimitCount)) return ' '
  return `${row.takeLimitCount} 张/人`
}

/** Fixed dates joined by " 至 ", or the term after taking. */
export function validityTypeFormat(row: {
  validityType?: Maybe<number>
  validStartTime?: Maybe<number>
  validEndTime?: Maybe<number>
  fixedStartTerm?: Maybe<number>
  fixedEndTerm?: Maybe<number>
}): string {
  if (row.validityType === CouponTemplateValidityTypeEnum.DATE.type) {
    return `${formatDate(row.validStartTime ?? '')} 至 ${formatDate(row.validEndTime ?? '')}`
  }
  if (row.validityType === CouponTemplateValidityTypeEnum.TERM.type) {
    return `领取后第 ${row.fixedStartTerm ?? ''} - ${row.fixedEndTerm ?? ''} 天内可用`
  }
  return `未知【${row.validityType ?? ''}】`
}

/** "不限制" or the number issued at most. */
export function totalCountFormat(row: { totalCount?: Maybe<number> }): string {
  return row.totalCount === UNLIMITED ? '不限制' : String(row.totalCount ?? '')
}

/** "不限制" or what is left to issue. */
export function remainedCountFormat(row: { totalCount?: Maybe<number>; takeCount?: Maybe<number> }): string {
  if (row.totalCount === UNLIMITED) return '不限制'
  return String((row.totalCount ?? 0) - (row.takeCount ?? 0))
}

/** The minimum spend: "￥100.00". */
export function userPriceFormat(row: { usePrice?: Maybe<number> }): string {
  return `￥${fenToYuan(row.usePrice)}`
}
