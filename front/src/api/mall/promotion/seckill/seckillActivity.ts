import { activityApi } from '../activity'
import type { ActivityBase } from '../activity'

/** One SKU's flash-sale setting; `seckillPrice` in fen. */
export interface SeckillProductVO {
  skuId: number
  spuId?: number
  stock: number
  seckillPrice: number
}

export interface SeckillActivityVO extends ActivityBase {
  /** Ids of the time slots the sale runs in. */
  configIds?: number[]
  totalLimitCount?: number
  singleLimitCount?: number
  sort?: number
  products?: SeckillProductVO[]
}

export const SeckillActivityApi = activityApi<SeckillActivityVO>('/promotion/seckill-activity')
