import { crudApi } from '@/api/crud'

/** A member level: experience needed to reach it and the discount it gives. */
export interface MemberLevelVO {
  id?: number
  name: string
  level?: number
  experience?: number
  /** 0–100. */
  discountPercent?: number
  icon: string
  backgroundUrl: string
  /** `COMMON_STATUS`. */
  status: number
  createTime?: number
}

/** Entry of the level picker. */
export interface MemberLevelSimple {
  id: number
  name: string
  icon?: string
}

/** The level calls under /member/level; the list comes whole, the picker from list-all-simple. */
export const MemberLevelApi = crudApi<MemberLevelVO>('/member/level', { simpleList: 'list-all-simple' })

export const getSimpleLevelList = () => MemberLevelApi.simpleList() as Promise<MemberLevelSimple[]>
