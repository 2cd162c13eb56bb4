import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

/** A storefront customer. */
export interface UserVO {
  id: number
  mobile: string
  password?: string
  /** `COMMON_STATUS`. */
  status: number
  nickname: string
  avatar: string
  name: string
  /** `SYSTEM_USER_SEX`. */
  sex?: number
  areaId?: number
  areaName?: string
  /** Millisecond timestamp. */
  birthday?: number
  mark: string
  tagIds: number[]
  tagNames?: string[]
  groupId?: number
  groupName?: string
  levelId?: number | null
  levelName?: string
  experience?: number
  point?: number
  totalPoint?: number
  registerIp?: string
  loginDate?: number
  createTime?: number
}

/** A level change: the member as loaded with the chosen level and why. */
export interface UserLevelUpdate {
  id: number
  levelId?: number | null
  reason: string
}

export const UserApi = crudApi<UserVO>('/member/user')

export const getUser = (id: number) => UserApi.get(id)
export const updateUser = (data: UserVO) => UserApi.update(data)
export const updateUserLevel = (data: UserLevelUpdate) => request.put<boolean>({ url: '/member/user/update-level', data })
/** `point` is the signed change. */
export const updateUserPoint = (data: { id: number; point: number }) => request.put<boolean>({ url: '/member/user/update-point', data })
