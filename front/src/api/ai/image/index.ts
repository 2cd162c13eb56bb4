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

/** What the drawing forms send: the platform's own settings travel in `options`. */
export interface ImageDrawReqVO {
  platform?: string
  modelId: number
  prompt: string
  width: number
  height: number
  style?: string
  options: Record<string, unknown>
}

export interface ImageMidjourneyImagineReqVO {
  prompt: string
  modelId: number
  width: number
  height: number
  version: string
  referImageUrl?: string
}

// The user's own pictures.
export const getImagePageMy = (params: { pageNo: number; pageSize: number; publicStatus?: boolean; prompt?: string }) =>
  request.get<PageResult<ImageVO>>({ url: '/ai/image/my-page', params })

export const getImageMy = (id: Id) => request.get<ImageVO>({ url: '/ai/image/get-my', params: { id } })

export const getImageListMyByIds = (ids: number[]) =>
  request.get<ImageVO[]>({ url: '/ai/image/my-list-by-ids', params: { ids: ids.join(',') } })

export const drawImage = (data: ImageDrawReqVO) => request.post<number>({ url: '/ai/image/draw', data })

export const midjourneyImagine = (data: ImageMidjourneyImagineReqVO) => request.post<number>({ url: '/ai/image/midjourney/imagine', data })

export const midjourneyAction = (data: { id: number; customId: string }) => request.post<number>({ url: '/ai/image/midjourney/action', data })

export const deleteImageMy = (id: Id) => request.delete<boolean>({ url: '/ai/image/delete-my', params: { id } })
