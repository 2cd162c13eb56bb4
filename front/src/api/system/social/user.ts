import { request } from '@/config/axios'

/** Binds the account a social provider sent back to the signed-in user. */
export function socialBind(type: number, code: string, state: string): Promise<unknown> {
  return request.post({ url: '/system/social-user/bind', data: { type, code, state } })
}

export function socialUnbind(type: number, openid: string): Promise<unknown> {
  return request.delete({ url: '/system/social-user/unbind', data: { type, openid } })
}
