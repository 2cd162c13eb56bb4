import type { Id, PageResult } from '@/api/crud'
import { request } from '@/config/axios'

/** A mind map drawn for a user: `generatedContent` is its Markdown outline. */
export interface MindMapVO {
  id: number
  userId?: number
  prompt: string
  generatedContent: string
  model: string
  errorMessage: string
  createTime: number
}

export const getMindMapPage = (params: object) => request.get<PageResult<MindMapVO>>({ url: '/ai/mind-map/page', params })

export const deleteMindMap = (id: Id) => request.delete<boolean>({ url: '/ai/mind-map/delete', params: { id } })
