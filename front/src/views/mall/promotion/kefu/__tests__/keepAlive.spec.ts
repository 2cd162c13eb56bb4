// The chat page kept alive: leaving it closes the push channel and the 10-second timer; coming
// back opens them again with a freshly loaded conversation list.

import { flushPromises, mount } from '@vue/test-utils'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { defineComponent, h, KeepAlive, ref } from 'vue'

const socket = vi.hoisted(() => ({ open: vi.fn(), close: vi.fn(), send: vi.fn() }))
const store = vi.hoisted(() => ({ setConversationList: vi.fn(() => Promise.resolve()), updateConversation: vi.fn(), updateConversationStatus: vi.fn() }))

vi.mock('@/views/infra/webSocket/useConsoleSocket', () => ({ useConsoleSocket: () => ({ ...socket, status: { value: 'CLOSED' } }) }))
vi.mock('@/store/modules/mall/kefu', () => ({ useMallKefuStore: () => store }))
vi.mock('@/views/report/reportAddress', () => ({ examServerAddress: () => 'http://127.0.0.1:48080' }))
vi.mock('@/utils/auth', () => ({ getAccessToken: () => 'token' }))

const { default: KeFu } = await import('../index.vue')

// The page's panels are not what is tested here.
const calculateTimes = vi.fn()
// eslint-disable-next-line vue/one-component-per-file
const ConversationList = defineComponent({ name: 'KeFuConversationList', setup: (_, { expose }) => (expose({ calculateTimes }), () => h('div')) })
// eslint-disable-next-line vue/one-component-per-file
const Panel = defineComponent({ setup: () => () => h('div') })
// eslint-disable-next-line vue/one-component-per-file
const Elsewhere = defineComponent({ name: 'Elsewhere', setup: () => () => h('p', '别的页面') })

function mountKeptAlive() {
  const shown = ref<'chat' | 'elsewhere'>('chat')
  // eslint-disable-next-line vue/one-component-per-file
  const Host = defineComponent({ setup: () => () => h(KeepAlive, null, [shown.value === 'chat' ? h(KeFu) : h(Elsewhere)]) })
  const wrapper = mount(Host, {
    global: {
      stubs: { KeFuConversationList: ConversationList, KeFuMessageList: Panel, MemberInfo: Panel, ElCard: { template: '<div><slot /></div>' } },
      directives: { dompurifyHtml: {} },
    },
  })
  return { wrapper, shown }
}

beforeEach(() => {
  vi.useFakeTimers()
  for (const spy of [socket.open, socket.close, store.setConversationList, calculateTimes]) spy.mockClear()
})
afterEach(() => vi.useRealTimers())

describe('KeFu under keep-alive', () => {
  it('opens once on mount, closes on leaving, reopens with a reload on coming back', async () => {
    const { wrapper, shown } = mountKeptAlive()
    await flushPromises()
    expect(store.setConversationList).toHaveBeenCalledTimes(1)
    expect(socket.open).toHaveBeenCalledTimes(1)
    vi.advanceTimersByTime(10_000)
    expect(calculateTimes).toHaveBeenCalledTimes(2)

    shown.value = 'elsewhere'
    await flushPromises()
    expect(socket.close).toHaveBeenCalledTimes(1)
    vi.advanceTimersByTime(30_000)
    expect(calculateTimes).toHaveBeenCalledTimes(2)

    shown.value = 'chat'
    await flushPromises()
    expect(store.setConversationList).toHaveBeenCalledTimes(2)
    expect(socket.open).toHaveBeenCalledTimes(2)
    vi.advanceTimersByTime(10_000)
    expect(calculateTimes).toHaveBeenCalledTimes(4)

    wrapper.unmount()
    expect(socket.close).toHaveBeenCalledTimes(3)
  })
})
