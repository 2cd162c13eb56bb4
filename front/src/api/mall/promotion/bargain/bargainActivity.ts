import { activityApi } from '../activity'
import type { ActivityBase } from '../activity'

/**
 * A bargain activity keeps its one SKU in the record itself (no `products`); the four amounts
 * are fen on the wire.
 */
export interface BargainActivityVO extends ActivityBase {
  helpMaxCount?: number
  bargainCount?: number
  totalLimitCount?: number
  singleLimitCount?: number
  randomMinPrice?: number
  randomMaxPrice?: number
  skuId?: number
  bargainFirstPrice?: number
  bargainMinPrice?: number
  // list only
  recordUserCount?: number
  recordSuccessUserCount?: number
  helpUserCount?: number
}

export const BargainActivityApi = activityApi<BargainActivityVO>('/promotion/bargain-activity')
