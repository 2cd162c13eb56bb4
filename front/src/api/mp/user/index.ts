import { crudApi } from '@/api/crud'
import type { Id } from '@/api/crud'
import { request } from '@/config/axios'

/** A follower of an official account. */
export interface UserVO {
  id?: number
  openid: string
  nickname: string
  avatar: string
  remark: string
  /** WeChat tag ids of the follower's account. */
  tagIds: number[]
  /** 0 subscribed, anything else not. */
  subscribeStatus: number
  subscribeTime?: string | number
  accountId: number
}

export const UserApi = crudApi<UserVO>('/mp/user')

export const getUser = (id: Id) => UserApi.get(id)
export const syncUser = (accountId: Id) => request.post<boolean>({ url: '/mp/user/sync', params: { accountId } })
