import { crudApi } from '@/api/crud'

export interface OAuth2ClientVO {
  id?: number
  clientId: string
  secret: string
  name: string
  logo: string
  description: string
  status: number
  accessTokenValiditySeconds: number
  refreshTokenValiditySeconds: number
  /** Codes of `SYSTEM_OAUTH2_GRANT_TYPE`. */
  authorizedGrantTypes: string[]
  scopes: string[]
  /** A subset of `scopes`. */
  autoApproveScopes: string[]
  redirectUris: string[]
  authorities: string[]
  resourceIds: string[]
  /** JSON text. */
  additionalInformation: string
  createTime?: number | string
}

export const OAuth2ClientApi = crudApi<OAuth2ClientVO>('/system/oauth2-client')
