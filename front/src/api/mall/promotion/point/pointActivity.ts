import { activityApi } from '../activity'
import type { ActivityBase } from '../activity'

/** One SKU in the points mall: stock, price (fen), points and exchanges per member. */
export interface PointProductVO {
  skuId: number
  spuId?: number
  stock: number
  price: number
  point: number
  count: number
}

export interface PointActivityVO extends ActivityBase {
  sort?: number
  products?: PointProductVO[]
}

export const PointActivityApi = activityApi<PointActivityVO>('/promotion/point-activity')
