import type { PageResult } from '@/api/crud'
import { request } from '@/config/axios'

/** One member of a group buy; `headId` 0 for the group's leader, else the leader's record id. */
export interface CombinationRecordVO {
  id: number
  avatar?: string
  nickname?: string
  headId: number
  startTime?: number
  spuName?: string
  picUrl?: string
  userSize?: number
  userCount?: number
  createTime?: number
  endTime?: number
  /** `PROMOTION_COMBINATION_RECORD_STATUS`. */
  status?: number
}

export interface CombinationRecordSummaryVO {
  userCount: number
  successCount: number
  virtualGroupCount: number
}

export const getCombinationRecordPage = (params: object) =>
  request.get<PageResult<CombinationRecordVO>>({ url: '/promotion/combination-record/page', params })

export const getCombinationRecordSummary = () =>
  request.get<CombinationRecordSummaryVO>({ url: '/promotion/combination-record/get-summary' })
