import { request } from '@/config/axios'
import type { ServerEnvelope } from '@/config/axios'

import type {
  LoginConfig,
  LoginReply,
  LoginRequest,
  PermissionInfo,
  SmsCodeRequest,
  SmsLoginRequest,
  SocialLoginRequest,
  TenantRecord,
} from './types'

export type * from './types'

// Query values travel as `params`, so the client encodes them: a school or user name with "&",
// "#" or "+" reaches the server whole.

export function authLogin(data: LoginRequest): Promise<LoginReply> {
  return request.post<LoginReply>({ url: '/system/auth/login', data })
}

export function registerAccount(data: Record<string, unknown>): Promise<unknown> {
  return request.post({ url: '/system/auth/register', data })
}

export function getTenantIdByName(name: string): Promise<number> {
  return request.get<number>({ url: '/system/tenant/get-id-by-name', params: { name } })
}

export function getTenantByWebsite(website: string): Promise<TenantRecord | null> {
  return request.get<TenantRecord | null>({
    url: '/system/tenant/get-by-website',
    params: { website },
  })
}

export function requestLoginSmsCode(data: SmsCodeRequest): Promise<unknown> {
  return request.post({ url: '/system/auth/send-sms-code', data })
}

export function loginBySms(data: SmsLoginRequest): Promise<LoginReply> {
  return request.post<LoginReply>({ url: '/system/auth/sms-login', data })
}

export function loginBySocial(data: SocialLoginRequest): Promise<LoginReply> {
  return request.post<LoginReply>({ url: '/system/auth/social-login', data })
}

export function getSocialAuthRedirect(type: number | string, redirectUri: string): Promise<string> {
  return request.get<string>({
    url: '/system/auth/social-auth-redirect',
    params: { type, redirectUri },
  })
}

/** Captcha of the console sign-in page; its replies are not server envelopes. */
export function getCode(data: Record<string, unknown>): Promise<ServerEnvelope> {
  return request.postOriginal({ url: 'system/captcha/get', data })
}

export function reqCheck(data: Record<string, unknown>): Promise<ServerEnvelope> {
  return request.postOriginal({ url: 'system/captcha/check', data })
}

export function resetPasswordBySms(data: Record<string, unknown>): Promise<unknown> {
  return request.post({ url: '/system/auth/reset-password', data })
}

export function getLoginConfig(): Promise<LoginConfig | null> {
  return request.get<LoginConfig | null>({ url: '/system/auth/login_config' })
}

export function getInfo(): Promise<PermissionInfo> {
  return request.get<PermissionInfo>({ url: '/system/auth/get-permission-info' })
}

export function loginOut(): Promise<unknown> {
  return request.post({ url: '/system/auth/logout' })
}
