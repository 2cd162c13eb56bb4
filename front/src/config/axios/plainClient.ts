import axios from 'axios'

import { getCachedTenantId, getRefreshToken } from '@/utils/auth'
import type { TokenPair } from '@/utils/auth'
import { isNonEmptyString, isRecord } from '@/utils/typeGuards'

import { config } from './config'

/**
 * Client for the calls that must not pass through the envelope handling of `service` (it would
 * send them through the refresh they serve): no Authorization header, no envelope check.
 */
export const plainClient = axios.create({ baseURL: config.base_url, withCredentials: false })

function tokenPairOf(reply: unknown): TokenPair | null {
  if (!isRecord(reply) || !isRecord(reply.data)) return null
  const { accessToken, refreshToken } = reply.data
  if (!isNonEmptyString(accessToken) || !isNonEmptyString(refreshToken)) return null
  return { accessToken, refreshToken }
}

/**
 * Asks the server for a new token pair. Resolves with the pair, or null when the reply carries
 * none (an expired or unknown refresh token); rejects when the call itself fails.
 */
export async function refreshAccessToken(): Promise<TokenPair | null> {
  const tenantId = getCachedTenantId()
  if (tenantId !== null) plainClient.defaults.headers.common['tenant-id'] = String(tenantId)
  const reply = await plainClient.post('/system/auth/refresh-token', undefined, {
    params: { refreshToken: getRefreshToken() },
  })
  return tokenPairOf(reply.data)
}

export interface ForcedLogoutRequest {
  loginOutPassword: string
  username: string | null
}

/** Signs the account out of its other session; resolves with the reply body as it came. */
export async function postForcedLogout(body: ForcedLogoutRequest): Promise<unknown> {
  const reply = await plainClient.post('/system/auth/refreshLogout', body)
  return reply.data
}
