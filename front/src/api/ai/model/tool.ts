import { crudApi } from '@/api/crud'
import type { SimpleOption } from '@/api/crud'
import { request } from '@/config/axios'

/** A tool a chat model may call. */
export interface ToolVO {
  id?: number
  name: string
  description: string
  status: number
  createTime?: number
}

export const ToolApi = crudApi<ToolVO>('/ai/tool')

export const getToolSimpleList = () => request.get<SimpleOption[]>({ url: '/ai/tool/simple-list' })
