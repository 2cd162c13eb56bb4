// Figures the CRM statistics pages derive from the server's counts and amounts. Rates are per cent
// with two decimals; a rate over nothing is 0 rather than NaN or Infinity, except the growth rates,
// which say "NULL" when the period compared with had nothing.

import { roundTo } from '@/utils/decimal'
import type { Numeric } from '@/utils/decimal'
import { outstandingMoney } from '@/utils/money'

/** Rates and shares carry two decimals. */
export const RATE_PLACES = 2

/** What a growth rate shows when the period compared with had nothing. */
export const NO_GROWTH_BASE = 'NULL'

const valueOf = (value: Numeric): number => {
  const number = Number(value ?? 0)
  return Number.isFinite(number) ? number : 0
}

/** `part` ÷ `whole` × 100 to two decimals; 0 when `whole` is 0 or absent. */
export function percentRate(part: Numeric, whole: Numeric): number {
  const divisor = valueOf(whole)
  if (divisor === 0) return 0
  return roundTo((valueOf(part) * 100) / divisor, RATE_PLACES) ?? 0
}

/** (`current` − `previous`) ÷ `previous` × 100 to two decimals; "NULL" when `previous` is 0 or absent. */
export function growthRate(current: Numeric, previous: Numeric): number | typeof NO_GROWTH_BASE {
  const base = valueOf(previous)
  if (base === 0) return NO_GROWTH_BASE
  return roundTo(((valueOf(current) - base) * 100) / base, RATE_PLACES) ?? 0
}

/** Each row's share of the sum of `count` over all rows, in per cent. */
export function sharesOf<T>(rows: readonly T[], count: (row: T) => Numeric): number[] {
  const total = rows.reduce((sum, row) => sum + valueOf(count(row)), 0)
  return rows.map((row) => percentRate(count(row), total))
}

/** What is left to be received of a contract amount, to the fen. */
export const unreceivedAmount = (contractPrice: Numeric, receivablePrice: Numeric): number => outstandingMoney(contractPrice, receivablePrice)
