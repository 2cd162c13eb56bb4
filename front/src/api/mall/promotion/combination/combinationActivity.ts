import { activityApi } from '../activity'
import type { ActivityBase } from '../activity'

/** One SKU's group-buy price (fen). */
export interface CombinationProductVO {
  spuId: number
  skuId: number
  combinationPrice: number
}

export interface CombinationActivityVO extends ActivityBase {
  userSize?: number
  /** Hours a group stays open. */
  limitDuration?: number
  totalLimitCount?: number
  singleLimitCount?: number
  virtualGroup?: boolean
  products?: CombinationProductVO[]
  // list only
  groupCount?: number
  groupSuccessCount?: number
  recordCount?: number
}

export const CombinationActivityApi = activityApi<CombinationActivityVO>('/promotion/combination-activity')
