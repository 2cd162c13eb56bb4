import { crudApi } from '@/api/crud'
import type { NewsArticle } from '@/views/mp/components/types'

/** An automatic-reply rule: what it answers (request fields) and with what (response fields). */
export interface AutoReplyVO {
  id?: number
  accountId: number
  /** 1 on subscription, 2 on a message type, 3 on a keyword. */
  type: number
  requestKeyword?: string
  requestMatch?: number
  requestMessageType?: string
  responseMessageType?: string
  responseContent?: string | null
  responseMediaId?: string | null
  responseMediaUrl?: string | null
  responseTitle?: string | null
  responseDescription?: string | null
  responseThumbMediaId?: string | null
  responseThumbMediaUrl?: string | null
  responseArticles?: NewsArticle[]
  responseMusicUrl?: string | null
  responseHqMusicUrl?: string | null
  createTime?: string | number
}

export const AutoReplyApi = crudApi<AutoReplyVO>('/mp/auto-reply')
