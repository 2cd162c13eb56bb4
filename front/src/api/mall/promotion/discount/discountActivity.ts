import { activityApi } from '../activity'
import type { ActivityBase } from '../activity'

/**
 * One SKU's discount: `discountType` 1 an amount off (`discountPrice`, fen), 2 a percentage
 * (`discountPercent` in hundredths of a percent, 80% → 8000).
 */
export interface DiscountProductVO {
  skuId: number
  spuId: number
  discountType: number
  discountPercent: number
  discountPrice: number
}

export interface DiscountActivityVO extends ActivityBase {
  products?: DiscountProductVO[]
}

export const DiscountActivityApi = activityApi<DiscountActivityVO>('/promotion/discount-activity')
