// Where the two report designer frames point.

import { API_PREFIX, config } from '@/config/axios/config'

/** The exam server's own address: the REST base without its /admin-api path. */
export function examServerAddress(baseUrl: string = config.base_url): string {
  return baseUrl.endsWith(API_PREFIX) ? baseUrl.slice(0, -API_PREFIX.length) : baseUrl
}

function withoutTrailingSlashes(address: string): string {
  return address.trim().replace(/\/+$/, '')
}

/** The screen designer's address; the empty text when the build names none. */
export function screenDesignerAddress(setting: string | undefined = import.meta.env.VITE_GOVIEW_URL): string {
  return (setting ?? '').trim()
}

/**
 * The report designer's list, signed in with the user's access token. The refresh token never
 * goes into an address: addresses end up in histories, logs and the designer's own requests.
 */
export function reportDesignerAddress(
  accessToken: string,
  setting: string | undefined = import.meta.env.VITE_JMREPORT_BASE_URL,
  baseUrl: string = config.base_url,
): string {
  const server = withoutTrailingSlashes(setting || examServerAddress(baseUrl))
  return `${server}/jmreport/list?token=${encodeURIComponent(accessToken)}`
}
