import type { Id, PageResult } from '@/api/crud'
import { request } from '@/config/axios'

/** A Midjourney follow-up action of a picture. */
export interface ImageButton {
  label: string
  emoji: string
  customId: string
}

/** A picture drawn for a user: 10 being drawn, 20 done, 30 failed. */
export interface ImageVO {
  id: number
  userId?: number
  platform: string
  model: string
  prompt: string
  width: number
  height: number
  picUrl: string
  status: number
  errorMessage: string
  createTime: number
  finishTime?: number | null
  publicStatus: boolean
  options?: Record<string, unknown> | null
  buttons?: ImageButton[]
  taskId?: string
}

/** Every user's pictures, for administrators. */
export const ImageAdminApi = {
  page: (params: object) => request.get<PageResult<ImageVO>>({ url: '/ai/image/page', params }),
  delete: (id: Id) => request.delete<boolean>({ url: '/ai/image/delete', params: { id } }),
  updatePublicStatus: (id: Id, publicStatus: boolean) => request.put<boolean>({ url: '/ai/image/update', data: { id, publicStatus } }),
}
