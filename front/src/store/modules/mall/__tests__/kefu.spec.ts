// The chat store: the order of conversations, and a pushed conversation reaching a loaded list
// (also an empty one).

import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it, vi } from 'vitest'

import type { KeFuConversationRespVO } from '@/api/mall/promotion/kefu'

import { conversationSort, useMallKefuStore } from '../kefu'

const api = vi.hoisted(() => ({ getConversationList: vi.fn(), getConversation: vi.fn() }))
vi.mock('@/api/mall/promotion/kefu', () => ({ KeFuConversationApi: api }))

const conversation = (id: number, lastMessageTime: number, adminPinned = false, adminUnreadMessageCount = 0): KeFuConversationRespVO => ({
  id,
  userId: 100 + id,
  userNickname: `会员${id}`,
  userAvatar: '',
  lastMessageTime,
  lastMessageContentType: 1,
  lastMessageContent: '{"text":"在吗"}',
  adminPinned,
  adminUnreadMessageCount,
})

beforeEach(() => {
  setActivePinia(createPinia())
  api.getConversationList.mockReset()
  api.getConversation.mockReset()
})

describe('conversationSort', () => {
  it.each([
    ['latest first', [conversation(1, 100), conversation(2, 300), conversation(3, 200)], [2, 3, 1]],
    ['pinned first, each group latest first', [conversation(1, 500), conversation(2, 100, true), conversation(3, 300, true), conversation(4, 900)], [3, 2, 4, 1]],
    ['empty', [], []],
  ])('%s', (_case, list, ids) => {
    expect(conversationSort(list).map((item) => item.id)).toEqual(ids)
  })
})

describe('useMallKefuStore', () => {
  it('loads and sorts the list', async () => {
    api.getConversationList.mockResolvedValue([conversation(1, 100), conversation(2, 100, true)])
    const store = useMallKefuStore()
    await store.setConversationList()
    expect(store.getConversationList.map((item) => item.id)).toEqual([2, 1])
  })

  it('takes the first conversation into a loaded, empty list', async () => {
    api.getConversationList.mockResolvedValue([])
    api.getConversation.mockResolvedValue(conversation(9, 100, false, 1))
    const store = useMallKefuStore()
    await store.setConversationList()
    await store.updateConversation(9)
    expect(store.getConversationList.map((item) => item.id)).toEqual([9])
  })

  it('asks nothing before the list has loaded', async () => {
    const store = useMallKefuStore()
    await store.updateConversation(9)
    expect(api.getConversation).not.toHaveBeenCalled()
    expect(store.getConversationList).toEqual([])
  })

  it('replaces an updated conversation and moves it up; a gone one leaves the list', async () => {
    api.getConversationList.mockResolvedValue([conversation(1, 300), conversation(2, 200)])
    const store = useMallKefuStore()
    await store.setConversationList()
    api.getConversation.mockResolvedValue(conversation(2, 400, false, 3))
    await store.updateConversation(2)
    expect(store.getConversationList.map((item) => [item.id, item.adminUnreadMessageCount])).toEqual([[2, 3], [1, 0]])
    api.getConversation.mockResolvedValue(null)
    await store.updateConversation(1)
    expect(store.getConversationList.map((item) => item.id)).toEqual([2])
  })

  it('clears one unread count; caches messages per conversation', async () => {
    api.getConversationList.mockResolvedValue([conversation(1, 300, false, 120), conversation(2, 200, false, 4)])
    const store = useMallKefuStore()
    await store.setConversationList()
    store.updateConversationStatus(1)
    expect(store.getConversationList.map((item) => item.adminUnreadMessageCount)).toEqual([0, 4])
    store.saveMessageList(2, [{ id: 5, conversationId: 2, senderType: 1, senderAvatar: '', contentType: 1, content: '{}', createTime: 1 }])
    expect(store.getConversationMessageList(2)?.map((item) => item.id)).toEqual([5])
    expect(store.getConversationMessageList(1)).toBeUndefined()
  })
})
