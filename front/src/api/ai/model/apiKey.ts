import { crudApi } from '@/api/crud'
import type { SimpleOption } from '@/api/crud'
import { request } from '@/config/axios'

/** A key of an AI platform. */
export interface ApiKeyVO {
  id?: number
  platform: string
  name: string
  apiKey: string
  url: string
  /** `COMMON_STATUS`: 0 enabled, 1 disabled. */
  status: number
}

export const ApiKeyApi = crudApi<ApiKeyVO>('/ai/api-key')

export const getApiKeySimpleList = () => request.get<SimpleOption[]>({ url: '/ai/api-key/simple-list' })
