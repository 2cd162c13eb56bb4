// The member panel: a new conversation shows the member and wallet; the browsing and order tabs
// load ten at a time and append the next page when scrolled to the bottom, until the last page.

import { flushPromises, mount } from '@vue/test-utils'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { defineComponent, h } from 'vue'

import MemberInfo from '../MemberInfo.vue'

const api = vi.hoisted(() => ({ user: vi.fn(), wallet: vi.fn(), browse: vi.fn(), orders: vi.fn() }))
vi.mock('@/api/member/user', () => ({ getUser: api.user }))
vi.mock('@/api/pay/wallet/balance', () => ({ getWallet: api.wallet }))
vi.mock('@/api/mall/product/history', () => ({ getBrowseHistoryPage: api.browse }))
vi.mock('@/api/mall/trade/order', () => ({ getOrderPage: api.orders }))

/** 24 records: three pages of ten. */
const page = ({ pageNo, pageSize }: { pageNo: number; pageSize: number }) =>
  Promise.resolve({
    list: Array.from({ length: Math.min(pageSize, 24 - (pageNo - 1) * pageSize) }, (_, i) => ({ id: (pageNo - 1) * pageSize + i + 1, spuName: '键盘', items: [] })),
    total: 24,
  })

// eslint-disable-next-line vue/one-component-per-file
const Card = defineComponent({ props: { user: { type: Object, default: undefined }, wallet: { type: Object, default: undefined } }, setup: (props) => () => h('i', { 'data-card': JSON.stringify(props) }) })
// eslint-disable-next-line vue/one-component-per-file
const Item = defineComponent({ setup: () => () => h('b', { 'data-item': '' }) })

const conversation = (userId: number) => ({ id: 1, userId, userNickname: '小明', userAvatar: '', lastMessageTime: 0, lastMessageContentType: 1, lastMessageContent: '', adminPinned: false, adminUnreadMessageCount: 0 })

function mountPanel() {
  return mount(MemberInfo, { global: { stubs: { UserBasicInfo: Card, UserAccountInfo: Card, ProductItem: Item, OrderItem: Item } } })
}

/** Puts the panel's list at its bottom and lets the scroll be handled. */
async function scrollToBottom(wrapper: ReturnType<typeof mountPanel>) {
  const element = wrapper.find('[data-kefu-member-scroller]').element as HTMLElement
  Object.defineProperty(element, 'scrollHeight', { configurable: true, value: 1000 })
  Object.defineProperty(element, 'clientHeight', { configurable: true, value: 400 })
  element.scrollTop = 600
  await wrapper.find('[data-kefu-member-scroller]').trigger('scroll')
  await flushPromises()
  // Scroll handling is throttled: the next scroll may come at once in a test.
  vi.advanceTimersByTime(250)
}

beforeEach(() => {
  vi.useFakeTimers()
  for (const spy of Object.values(api)) spy.mockReset()
  api.user.mockResolvedValue({ id: 101, nickname: '小明' })
  api.wallet.mockResolvedValue({ balance: 1500, totalExpense: 300, totalRecharge: 1800 })
  api.browse.mockImplementation(page)
  api.orders.mockImplementation(page)
})

describe('MemberInfo', () => {
  it('shows the member and the wallet of a new conversation', async () => {
    const wrapper = mountPanel()
    await (wrapper.vm as unknown as { initHistory: (c: object) => Promise<void> }).initHistory(conversation(101))
    await flushPromises()
    expect(api.user).toHaveBeenCalledWith(101)
    expect(api.wallet).toHaveBeenCalledWith({ userId: 101 })
    const cards = wrapper.findAll('[data-card]').map((card) => JSON.parse(card.attributes('data-card')!))
    expect(cards).toEqual([{ user: { id: 101, nickname: '小明' } }, { user: { id: 101, nickname: '小明' }, wallet: { balance: 1500, totalExpense: 300, totalRecharge: 1800 } }])
  })

  it.each([
    ['最近浏览', 'browse'],
    ['交易订单', 'orders'],
  ] as const)('%s: pages of ten appended on reaching the bottom, none after the last', async (tab, source) => {
    const wrapper = mountPanel()
    await (wrapper.vm as unknown as { initHistory: (c: object) => Promise<void> }).initHistory(conversation(101))
    await flushPromises()
    await wrapper.findAll('.el-tabs__item').find((item) => item.text() === tab)!.trigger('click')
    await flushPromises()
    expect(wrapper.findAll('[data-item]')).toHaveLength(10)
    await scrollToBottom(wrapper)
    expect(wrapper.findAll('[data-item]')).toHaveLength(20)
    await scrollToBottom(wrapper)
    expect(wrapper.findAll('[data-item]')).toHaveLength(24)
    await scrollToBottom(wrapper)
    expect(api[source].mock.calls.map(([query]) => query.pageNo)).toEqual([1, 2, 3])
    expect(api[source].mock.calls[0]![0]).toEqual({ pageNo: 1, pageSize: 10, userId: 101, ...(source === 'browse' ? { userDeleted: false } : {}) })
  })
})
