import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

/** One tier: `limit` in fen for amount conditions (a count otherwise), `discountPrice` in fen. */
export interface RewardRule {
  limit: number
  discountPrice: number
  freeDelivery: boolean
  point: number
  /** Coupon template id → number of coupons given. */
  giveCouponTemplateCounts?: Record<number, number>
}

export interface RewardActivityVO {
  id?: number
  name: string
  startTime?: number
  endTime?: number
  conditionType: number
  productScope: number
  productScopeValues?: number[] | number
  remark?: string
  status?: number
  createTime?: number
  rules: RewardRule[]
}

export const RewardActivityApi = crudApi<RewardActivityVO>('/promotion/reward-activity')

/** Ends a running activity. */
export function closeRewardActivity(id: number): Promise<boolean> {
  return request.put<boolean>({ url: '/promotion/reward-activity/close', params: { id } })
}
