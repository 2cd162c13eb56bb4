import { CacheKey, useCache } from '@/hooks/web/useCache'
import { isNonEmptyString, isRecord } from '@/utils/typeGuards'

const { wsCache } = useCache()

/**
 * Written through the local-storage wrapper under the key itself, so a plain
 * `localStorage.getItem('ACCESS_TOKEN')` is non-empty exactly while a token is stored.
 */
export const ACCESS_TOKEN_KEY = 'ACCESS_TOKEN'
export const REFRESH_TOKEN_KEY = 'REFRESH_TOKEN'

/** Remembered login forms lapse 30 days after they were last stored. */
export const LOGIN_FORM_LIFETIME_SECONDS = 30 * 24 * 60 * 60

/** The token pair of the sign-in and refresh replies (further reply fields are not stored). */
export interface TokenPair {
  accessToken: string
  refreshToken: string
}

export type TenantId = number | string

/** The login form as the sign-in pages hand it over; only `password` is transformed. */
export type LoginFormRecord = Record<string, unknown> & { password?: string | false }

export function deleteUserCache(): void {
  wsCache.delete(CacheKey.USER)
  wsCache.delete(CacheKey.ROLE_ROUTERS)
}

export function getAccessToken(): string | null {
  const token = wsCache.get(ACCESS_TOKEN_KEY)
  return isNonEmptyString(token) ? token : null
}

export function getRefreshToken(): string | null {
  const token = wsCache.get(REFRESH_TOKEN_KEY)
  return isNonEmptyString(token) ? token : null
}

/** Whether a plain local-storage entry for the access token exists (what the boot and guard test). */
export function hasRawAccessToken(): boolean {
  return !!window.localStorage.getItem(ACCESS_TOKEN_KEY)
}

export function setToken(token: TokenPair): void {
  wsCache.set(REFRESH_TOKEN_KEY, token.refreshToken)
  wsCache.set(ACCESS_TOKEN_KEY, token.accessToken)
}

export function removeToken(): void {
  wsCache.delete(ACCESS_TOKEN_KEY)
  wsCache.delete(REFRESH_TOKEN_KEY)
}

export function getCachedTenantId(): TenantId | null {
  const tenantId = wsCache.get(CacheKey.TenantId)
  if (typeof tenantId === 'number' && Number.isFinite(tenantId)) return tenantId
  return isNonEmptyString(tenantId) ? tenantId : null
}

export function setCachedTenantId(tenantId: TenantId): void {
  wsCache.set(CacheKey.TenantId, tenantId)
}

/** The RSA library is loaded when a login form is first remembered or read, not with the boot. */
const rsa = () => import('./jsencrypt')

/**
 * Remembers the login form for 30 days with its password RSA-encrypted. The caller's record is
 * left as it is; a password that cannot be encrypted (over 53 bytes) is stored as false.
 */
export async function setLoginForm(loginForm: LoginFormRecord): Promise<void> {
  const password = typeof loginForm.password === 'string' ? (await rsa()).encrypt(loginForm.password) : false
  wsCache.set(
    CacheKey.LoginForm,
    { ...loginForm, password },
    { exp: LOGIN_FORM_LIFETIME_SECONDS },
  )
}

/**
 * The remembered login form with its password decrypted, or null when none is stored. A password
 * that cannot be decrypted (another key pair) comes back as false.
 */
export async function getLoginForm(): Promise<LoginFormRecord | null> {
  const stored = wsCache.get(CacheKey.LoginForm)
  if (!isRecord(stored)) return null
  const password = typeof stored.password === 'string' ? (await rsa()).decrypt(stored.password) : false
  return { ...stored, password }
}

export function removeLoginForm(): void {
  wsCache.delete(CacheKey.LoginForm)
}
