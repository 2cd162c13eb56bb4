import type { PageResult } from '@/api/crud'
import { request } from '@/config/axios'
import type { Reply } from '@/views/mp/components/types'

/** A message between a follower and an account. */
export interface MessageVO {
  id: number
  userId: number
  openid: string
  type: string
  event?: string
  eventKey?: string
  content?: string
  mediaUrl?: string
  recognition?: string
  url?: string
  title?: string
  description?: string
  label?: string
  locationX?: number
  locationY?: number
  articles?: Array<{ title?: string; url?: string; picUrl?: string; description?: string }>
  thumbMediaUrl?: string
  musicUrl?: string
  hqMusicUrl?: string
  /** 1 the follower, 2 the account. */
  sendFrom: number
  createTime: string | number
}

export const SendFrom = { User: 1, MpBot: 2 } as const

export const getMessagePage = (params: object) => request.get<PageResult<MessageVO>>({ url: '/mp/message/page', params })

/** Sends a reply to the follower; resolves with the stored message. */
export const sendMessage = (data: Reply & { userId: number }) => request.post<MessageVO>({ url: '/mp/message/send', data })
