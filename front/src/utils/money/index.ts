// Money of product lines and orders (CRM opportunities and contracts, ERP prices): decimal yuan on
// the wire, counted here in whole fen so that sums and discounts never drift (three lines of
// 11.30 × 3 are 101.70, not 101.69999999999999). Halves round away from zero; every derived
// amount is rounded to two decimals before it is shown or sent.

import { fixedText, fromUnits, isAbsent, multiplyTo, percentOf, sumTo, toUnits } from '@/utils/decimal'
import type { Numeric } from '@/utils/decimal'

export type { Numeric } from '@/utils/decimal'

/** Yuan carry two decimals: amounts are whole fen. */
export const MONEY_PLACES = 2

/** An amount in whole fen; 0 when absent. */
export function toFen(yuan: Numeric): number {
  return toUnits(yuan, MONEY_PLACES) ?? 0
}

/** Whole fen back to yuan. */
export function fromFen(fen: number): number {
  return fromUnits(fen, MONEY_PLACES)
}

/** An amount rounded to the fen; undefined when absent. */
export function roundMoney(yuan: Numeric): number | undefined {
  return isAbsent(yuan) ? undefined : fromFen(toFen(yuan))
}

/** A line's total: price × count to the fen, or undefined when either is empty. */
export function lineTotal(price: Numeric, count: Numeric): number | undefined {
  return multiplyTo(price, count, MONEY_PLACES)
}

/** The sum of amounts to the fen (empty ones count as 0). */
export function sumMoney(amounts: Numeric[]): number {
  return sumTo(amounts, MONEY_PLACES)
}

export interface DiscountedTotals {
  /** The sum of the lines' totals. */
  totalProductPrice: number
  /** The discount taken off: total × percent ÷ 100 to the fen; 0 without a discount. */
  discountPrice: number
  /** What remains after the discount. */
  totalPrice: number
}

/** The totals of an order from its lines' totals and a whole-order discount in per cent. */
export function discountedTotals(lineTotals: Numeric[], discountPercent: Numeric): DiscountedTotals {
  const totalProductPrice = sumMoney(lineTotals)
  const discountPrice = isAbsent(discountPercent) ? 0 : (percentOf(totalProductPrice, discountPercent, MONEY_PLACES) ?? 0)
  return { totalProductPrice, discountPrice, totalPrice: fromFen(toFen(totalProductPrice) - toFen(discountPrice)) }
}

/** An amount as text with two decimals ("96.61"); the empty text when absent. */
export function moneyText(yuan: Numeric): string {
  return fixedText(yuan, MONEY_PLACES)
}

/** What remains to be received: `total` − `received` to the fen, an absent amount counting as 0. */
export function outstandingMoney(total: Numeric, received: Numeric): number {
  return fromFen(toFen(total) - toFen(received))
}
