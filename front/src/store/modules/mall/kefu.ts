import { defineStore } from 'pinia'

import { KeFuConversationApi } from '@/api/mall/promotion/kefu'
import type { KeFuConversationRespVO, KeFuMessageRespVO } from '@/api/mall/promotion/kefu'

/** Pinned conversations first; within each group the latest message first. */
export function conversationSort(list: KeFuConversationRespVO[]): KeFuConversationRespVO[] {
  return list.sort((a, b) => Number(b.adminPinned) - Number(a.adminPinned) || b.lastMessageTime - a.lastMessageTime)
}

interface KeFuState {
  conversationList: KeFuConversationRespVO[]
  /** Cached messages per conversation id, so that switching back shows them at once. */
  conversationMessageList: Map<number, KeFuMessageRespVO[]>
  /** Whether the list was loaded at least once (an empty loaded list still takes a new conversation). */
  conversationListLoaded: boolean
}

/** The customer-service chat's conversations and cached messages; the one holder of the conversation list. */
export const useMallKefuStore = defineStore('mall-kefu', {
  state: (): KeFuState => ({
    conversationList: [],
    conversationMessageList: new Map(),
    conversationListLoaded: false,
  }),
  getters: {
    getConversationList: (state) => state.conversationList,
    getConversationMessageList: (state) => (conversationId: number) => state.conversationMessageList.get(conversationId),
  },
  actions: {
    saveMessageList(conversationId: number, messageList: KeFuMessageRespVO[]): void {
      this.conversationMessageList.set(conversationId, messageList)
    },
    async setConversationList(): Promise<void> {
      this.conversationList = conversationSort(await KeFuConversationApi.getConversationList())
      this.conversationListLoaded = true
    },
    /**
     * Reloads one conversation after a message. Before the list has loaded there is nothing to
     * update (the load brings it); once loaded, even empty, a conversation not yet listed is added.
     */
    async updateConversation(conversationId: number): Promise<void> {
      if (!this.conversationListLoaded) return
      const conversation = await KeFuConversationApi.getConversation(conversationId)
      this.deleteConversation(conversationId)
      if (conversation) this.conversationList.push(conversation)
      conversationSort(this.conversationList)
    },
    updateConversationStatus(conversationId: number): void {
      if (this.conversationList.length === 0) return
      const conversation = this.conversationList.find((item) => item.id === conversationId)
      if (conversation) conversation.adminUnreadMessageCount = 0
    },
    deleteConversation(conversationId: number): void {
      const index = this.conversationList.findIndex((item) => item.id === conversationId)
      if (index > -1) this.conversationList.splice(index, 1)
    },
    conversationSort(): void {
      conversationSort(this.conversationList)
    },
  },
})
