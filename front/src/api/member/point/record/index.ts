import { crudApi } from '@/api/crud'

/** A change of a member's points: positive earned, negative spent. */
export interface PointRecordVO {
  id: number
  userId: number
  nickname: string
  bizId: string
  /** `MEMBER_POINT_BIZ_TYPE`. */
  bizType: number
  title: string
  description: string
  point: number
  totalPoint: number
  createTime: number
}

export const PointRecordApi = crudApi<PointRecordVO>('/member/point/record')
