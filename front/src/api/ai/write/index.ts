import type { Id, PageResult } from '@/api/crud'
import { request } from '@/config/axios'

/** A text written for a user. */
export interface WriteVO {
  id: number
  userId?: number
  type: number
  platform: string
  model: string
  prompt: string
  generatedContent: string
  originalContent: string
  length: number
  format: number
  tone: number
  language: number
  errorMessage: string
  createTime: number
}

export const getWritePage = (params: object) => request.get<PageResult<WriteVO>>({ url: '/ai/write/page', params })

export const deleteWrite = (id: Id) => request.delete<boolean>({ url: '/ai/write/delete', params: { id } })
