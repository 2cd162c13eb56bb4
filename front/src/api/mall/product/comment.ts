import { request } from '@/config/axios'
import { crudApi } from '@/api/crud'
import type { PageResult } from '@/api/crud'

import type { SkuProperty } from './sku'

/** A product comment; a virtual one is written by the shop. */
export interface CommentVO {
  id?: number
  userId?: number
  userNickname: string
  userAvatar: string
  spuId?: number
  spuName?: string
  skuId?: number
  skuPicUrl?: string
  skuProperties?: SkuProperty[]
  /** Stars 1–5. */
  descriptionScores: number
  benefitScores: number
  content: string
  picUrls: string[]
  replyStatus?: boolean
  replyContent?: string
  /** A row without it counts as hidden. */
  visible?: boolean
  orderId?: number
  createTime?: string | number
}

export const getCommentPage = (params: object) => request.get<PageResult<CommentVO>>({ url: '/product/comment/page', params })

export const getComment = (id: number) => request.get<CommentVO>({ url: '/product/comment/get', params: { id } })

/** A virtual comment; resolves with its id. */
export const createComment = (data: CommentVO) => request.post<number>({ url: '/product/comment/create', data })

export const updateCommentVisible = (data: { id: number; visible: boolean }) =>
  request.put<boolean>({ url: '/product/comment/update-visible', data })

export const replyComment = (data: { id: number; replyContent: string }) => request.put<boolean>({ url: '/product/comment/reply', data })

/** The comment list's page and record reads for the list family (comments are never edited or deleted). */
export const CommentApi = crudApi<CommentVO>('/product/comment')
