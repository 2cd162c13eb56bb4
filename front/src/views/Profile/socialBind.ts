// Binding a social account leaves for the provider's page, which sends the browser back to the
// profile page with code and state in the query.

import type { LocationQuery } from 'vue-router'

import { parameterOfDecodedAddress } from '@/utils/decodedAddress'

export const PROFILE_PATH = '/user/profile'

/** Where the provider sends the browser back: the profile page, the platform in the address. */
export function socialBindRedirectUri(type: number, origin: string = window.location.origin): string {
  return `${origin}${PROFILE_PATH}?${encodeURIComponent(`type=${type}`)}`
}

export interface SocialReturn {
  type: number
  code: string
  state: string
}

function firstText(value: LocationQuery[string] | undefined): string {
  const first = Array.isArray(value) ? value[0] : value
  return typeof first === 'string' ? first : ''
}

/** The provider's answer in this address, or null when the page was opened otherwise. */
export function socialReturnOf(query: LocationQuery, href: string = window.location.href): SocialReturn | null {
  const code = firstText(query.code)
  const state = firstText(query.state)
  // Providers may rewrite the query ("type%3D20=" after a round of URLSearchParams): the number leads.
  const type = Number.parseInt(parameterOfDecodedAddress('type', href), 10)
  if (!code || !state || !Number.isInteger(type) || type <= 0) return null
  return { type, code, state }
}

/** The query without the provider's answer, so that a reload cannot send it again. */
export function withoutSocialAnswer(query: LocationQuery): LocationQuery {
  const rest = { ...query }
  delete rest.code
  delete rest.state
  return rest
}

/** History-state key of the tab the profile page opens on. */
export const PROFILE_TAB_STATE = 'profileTab'

/** The tab the current history entry asks for, if any. */
export function tabOfHistory(state: unknown = window.history.state): string | undefined {
  if (typeof state !== 'object' || state === null) return undefined
  const tab = (state as Record<string, unknown>)[PROFILE_TAB_STATE]
  return typeof tab === 'string' ? tab : undefined
}
