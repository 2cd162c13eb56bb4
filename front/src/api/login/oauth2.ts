import { request } from '@/config/axios'

/** A client asking for authorisation, as the authorisation page shows it. */
export interface OAuth2AuthorizeInfo {
  client: { name: string; logo?: string }
  /** The client's scopes; `value` true where the user approved the scope before. */
  scopes: { key: string; value: boolean }[]
}

export interface OAuth2AuthorizeRequest {
  responseType: string
  clientId: string
  redirectUri: string
  state: string
  autoApprove: boolean
  /** Every scope asked for, approved (true) or refused (false). */
  scopes: Record<string, boolean>
}

export function getAuthorize(clientId: string): Promise<OAuth2AuthorizeInfo> {
  return request.get<OAuth2AuthorizeInfo>({ url: '/system/oauth2/authorize', params: { clientId } })
}

/** Sends the user's decision; resolves with the address to continue at (empty when none). */
export function authorize(decision: OAuth2AuthorizeRequest): Promise<string | null> {
  return request.post<string | null>({
    url: '/system/oauth2/authorize',
    headersType: 'application/x-www-form-urlencoded',
    params: {
      response_type: decision.responseType,
      client_id: decision.clientId,
      redirect_uri: decision.redirectUri,
      state: decision.state,
      auto_approve: decision.autoApprove,
      scope: JSON.stringify(decision.scopes),
    },
  })
}
