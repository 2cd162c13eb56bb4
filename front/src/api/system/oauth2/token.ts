import type { PageResult } from '@/api/crud'
import { request } from '@/config/axios'

export interface OAuth2TokenVO {
  id: number
  accessToken: string
  refreshToken: string
  userId: number
  userType: number
  clientId: string
  expiresTime: number | string
  createTime: number | string
}

export const getAccessTokenPage = (params: object) =>
  request.get<PageResult<OAuth2TokenVO>>({ url: '/system/oauth2-token/page', params })

/** Signs the token's owner out; the whole access token goes as one encoded query value. */
export const deleteAccessToken = (accessToken: string) =>
  request.delete<boolean>({ url: `/system/oauth2-token/delete?accessToken=${encodeURIComponent(accessToken)}` })
