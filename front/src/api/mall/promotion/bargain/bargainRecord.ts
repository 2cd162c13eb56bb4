import type { PageResult } from '@/api/crud'
import { request } from '@/config/axios'

/** A member's bargain: the current price in fen and the helps still allowed. */
export interface BargainRecordVO {
  id: number
  avatar?: string
  nickname?: string
  createTime?: number
  activity?: { name?: string; bargainMinPrice?: number; helpMaxCount?: number }
  bargainPrice?: number
  helpCount?: number
  /** `PROMOTION_BARGAIN_RECORD_STATUS`. */
  status?: number
  endTime?: number
  orderId?: number
}

/** A friend's help on a bargain; `reducePrice` in fen. */
export interface BargainHelpVO {
  id: number
  userId: number
  avatar?: string
  nickname?: string
  reducePrice: number
  createTime?: number
}

export const getBargainRecordPage = (params: object) => request.get<PageResult<BargainRecordVO>>({ url: '/promotion/bargain-record/page', params })

export const getBargainHelpPage = (params: object) => request.get<PageResult<BargainHelpVO>>({ url: '/promotion/bargain-help/page', params })
