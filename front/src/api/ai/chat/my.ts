// A user's own conversations and messages on the chat page, and the chat stream.

import type { Id } from '@/api/crud'
import { request } from '@/config/axios'

import { postEventStream } from '../stream'
import type { StreamHandlers } from '../stream'
import type { ChatConversationVO } from './conversation'
import type { ChatMessageVO } from './message'

export const getChatConversationMy = (id: Id) => request.get<ChatConversationVO>({ url: '/ai/chat/conversation/get-my', params: { id } })

export const createChatConversationMy = (data: { roleId?: Id }) => request.post<number>({ url: '/ai/chat/conversation/create-my', data })

export const updateChatConversationMy = (data: Partial<ChatConversationVO> & { id: Id }) =>
  request.put<boolean>({ url: '/ai/chat/conversation/update-my', data })

export const deleteChatConversationMy = (id: Id) => request.delete<boolean>({ url: '/ai/chat/conversation/delete-my', params: { id } })

export const deleteChatConversationMyByUnpinned = () => request.delete<boolean>({ url: '/ai/chat/conversation/delete-by-unpinned' })

export const getChatConversationMyList = () => request.get<ChatConversationVO[]>({ url: '/ai/chat/conversation/my-list' })

export const getChatMessageListByConversationId = (conversationId: Id) =>
  request.get<ChatMessageVO[]>({ url: '/ai/chat/message/list-by-conversation-id', params: { conversationId } })

export const deleteChatMessage = (id: Id) => request.delete<boolean>({ url: '/ai/chat/message/delete', params: { id } })

export const deleteByConversationId = (conversationId: Id) =>
  request.delete<boolean>({ url: '/ai/chat/message/delete-by-conversation-id', params: { conversationId } })

/** Sends a message; the answer arrives as events of {code, msg, data: {send, receive}}. */
export const sendChatMessageStream = (
  conversationId: Id,
  content: string,
  signal: AbortSignal,
  enableContext: boolean,
  handlers: StreamHandlers,
) => postEventStream('/ai/chat/message/send-stream', { conversationId, content, useContext: enableContext }, signal, handlers)
