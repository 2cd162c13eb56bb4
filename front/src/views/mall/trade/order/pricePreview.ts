import { fenToYuan, yuanToFen } from '@/utils'

/**
 * The pay price after a price adjustment, as "97.50元". `payPrice` already holds the order's
 * current adjustment, so that one is taken out before the typed one is added; the sum is made in
 * whole fen, so that typed decimals never drift.
 */
export function adjustedPayPrice(payPrice: number, currentAdjustPrice: number, typedAdjustYuan: number | null | undefined): string {
  return `${fenToYuan(payPrice - currentAdjustPrice + yuanToFen(typedAdjustYuan ?? 0))}元`
}
