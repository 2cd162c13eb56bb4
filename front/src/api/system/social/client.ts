import { crudApi } from '@/api/crud'

export interface SocialClientVO {
  id?: number
  name: string
  /** `SYSTEM_SOCIAL_TYPE`. */
  socialType?: number
  /** `USER_TYPE`. */
  userType?: number
  clientId: string
  clientSecret: string
  /** Only for WeCom (type 30). */
  agentId?: string
  status?: number
  createTime?: number | string
}

export const SocialClientApi = crudApi<SocialClientVO>('/system/social-client')
