import type { Id, PageResult } from '@/api/crud'
import { request } from '@/config/axios'

/** A conversation of a user with a chat model. */
export interface ChatConversationVO {
  id: number
  userId?: number
  title: string
  pinned: boolean
  createTime: number
  roleId?: number | null
  roleName?: string
  roleAvatar?: string
  modelId?: number
  model?: string
  modelName?: string
  systemMessage?: string
  temperature?: number
  maxTokens?: number
  maxContexts?: number
  messageCount?: number
}

/** Every user's conversations, for administrators. */
export const ChatConversationAdminApi = {
  page: (params: object) => request.get<PageResult<ChatConversationVO>>({ url: '/ai/chat/conversation/page', params }),
  delete: (id: Id) => request.delete<boolean>({ url: '/ai/chat/conversation/delete-by-admin', params: { id } }),
}
