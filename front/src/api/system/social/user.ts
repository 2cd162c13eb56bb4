import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

/** Binds the account a social provider sent back to the signed-in user. */
export function socialBind(type: number, code: string, state: string): Promise<unknown> {
  return request.post({ url: '/system/social-user/bind', data: { type, code, state } })
}

export function socialUnbind(type: number, openid: string): Promise<unknown> {
  return request.delete({ url: '/system/social-user/unbind', data: { type, openid } })
}

/** One account that signed in through a social platform. */
export interface SocialUserVO {
  id: number
  /** `SYSTEM_SOCIAL_TYPE`. */
  type: number
  openid: string
  nickname: string
  avatar: string
  token: string
  rawTokenInfo: string
  rawUserInfo: string
  code: string
  state: string
  createTime: number | string
  updateTime: number | string
}

export const SocialUserApi = crudApi<SocialUserVO>('/system/social-user')
