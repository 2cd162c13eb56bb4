import type { Id, PageResult } from '@/api/crud'
import { request } from '@/config/axios'

/** A knowledge segment quoted by an answer. */
export interface MessageSegment {
  id: number
  content: string
  documentId: number
  documentName: string
}

/** A message of a conversation: "user", "assistant" or, on the client only, "system". */
export interface ChatMessageVO {
  id: number
  conversationId: number
  userId?: number
  type: string
  content: string
  createTime: number
  roleName?: string
  model?: string
  replyId?: number | null
  useContext?: boolean
  segments?: MessageSegment[]
}

/** Every user's messages, for administrators. */
export const ChatMessageAdminApi = {
  page: (params: object) => request.get<PageResult<ChatMessageVO>>({ url: '/ai/chat/message/page', params }),
  delete: (id: Id) => request.delete<boolean>({ url: '/ai/chat/message/delete-by-admin', params: { id } }),
}
