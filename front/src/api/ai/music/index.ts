import type { Id, PageResult } from '@/api/crud'
import { request } from '@/config/axios'

/** A song made for a user: 10 being made, 20 done, 30 failed. */
export interface MusicVO {
  id: number
  userId?: number
  title: string
  status: number
  model: string
  audioUrl: string
  videoUrl: string
  imageUrl: string
  duration?: number | null
  prompt: string
  lyric: string
  gptDescriptionPrompt: string
  generateMode?: number
  tags: string[]
  publicStatus: boolean
  taskId: string
  errorMessage: string
  createTime: number
}

/** Every user's songs, for administrators. */
export const MusicAdminApi = {
  page: (params: object) => request.get<PageResult<MusicVO>>({ url: '/ai/music/page', params }),
  delete: (id: Id) => request.delete<boolean>({ url: '/ai/music/delete', params: { id } }),
  updatePublicStatus: (id: Id, publicStatus: boolean) => request.put<boolean>({ url: '/ai/music/update', data: { id, publicStatus } }),
}
