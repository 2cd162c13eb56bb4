// A discount's two ways of saying the same thing: an amount off the SKU's price (yuan) or the
// percentage of the price the member pays. Typing one fills the other.

import { fenToYuan, yuanToFen } from '@/utils'

/** `discountType`: 1 an amount off, 2 a percentage. */
export const DISCOUNT_BY_AMOUNT = 1
export const DISCOUNT_BY_PERCENT = 2

/** Two decimals as a number. */
const twoDecimals = (value: number) => Number(value.toFixed(2))

/**
 * The percentage paid after taking `amountYuan` off a price of `priceFen`:
 * (price − amount) ÷ price × 100; 0 for a price of 0; undefined (ignored) for an amount ≤ 0.
 */
export function percentForAmount(priceFen: number, amountYuan: number): number | undefined {
  if (!(amountYuan > 0)) return undefined
  if (!priceFen) return 0
  return twoDecimals(((priceFen - yuanToFen(amountYuan)) / priceFen) * 100)
}

/**
 * The amount off (yuan) when `percent` of a price of `priceFen` is paid: price − price × percent ÷ 100;
 * undefined (ignored) unless the percentage lies strictly between 0 and 100.
 */
export function amountForPercent(priceFen: number, percent: number): number | undefined {
  if (!(percent > 0 && percent < 100)) return undefined
  return Number(fenToYuan(priceFen - (priceFen * percent) / 100))
}
