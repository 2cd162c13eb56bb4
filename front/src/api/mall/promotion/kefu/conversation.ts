import { request } from '@/config/axios'

/** A member's conversation with the shop's customer service. */
export interface KeFuConversationRespVO {
  id: number
  userId: number
  userNickname: string
  userAvatar: string
  /** Milliseconds. */
  lastMessageTime: number
  lastMessageContentType: number
  lastMessageContent: string
  adminPinned: boolean
  adminUnreadMessageCount: number
}

export const KeFuConversationApi = {
  getConversationList: () => request.get<KeFuConversationRespVO[]>({ url: '/promotion/kefu-conversation/list' }),
  getConversation: (id: number) => request.get<KeFuConversationRespVO | null>({ url: '/promotion/kefu-conversation/get', params: { id } }),
  updateConversationPinned: (data: { id: number; adminPinned: boolean }) =>
    request.put<boolean>({ url: '/promotion/kefu-conversation/update-conversation-pinned', data }),
  deleteConversation: (id: number) => request.delete<boolean>({ url: '/promotion/kefu-conversation/delete', params: { id } }),
}
