// Leave requests: the business form of the "oa_leave" process, which starts its instance itself.
import type { Id, PageResult } from '@/api/crud'
import { request } from '@/config/axios'

export interface LeaveVO {
  id: Id
  /** `BPM_OA_LEAVE_TYPE`. */
  type: number
  reason: string
  /** Milliseconds. */
  startTime: number
  endTime: number
  /** `BPM_PROCESS_INSTANCE_STATUS`; 1 running. */
  status: number
  processInstanceId: Id
  createTime: number
}

export interface LeaveCreateVO {
  type: number
  reason: string
  startTime: number
  endTime: number
  /** Only when the path has nodes for the starter to choose. */
  startUserSelectAssignees?: Record<string, number[]>
}

/** Answers the new request's id. */
export const createLeave = (data: LeaveCreateVO) => request.post<Id>({ url: '/bpm/oa/leave/create', data })

export const getLeave = (id: Id) => request.get<LeaveVO>({ url: '/bpm/oa/leave/get', params: { id } })

export const getLeavePage = (params: object) =>
  request.get<PageResult<LeaveVO>>({ url: '/bpm/oa/leave/page', params })
