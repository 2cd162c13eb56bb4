import { mount } from '@vue/test-utils'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { defineComponent, h } from 'vue'

import { useConsoleSocket } from '../useConsoleSocket'

/** A socket the test drives: it opens, answers and closes when told. */
class FakeSocket {
  static readonly CONNECTING = 0
  static readonly OPEN = 1
  static readonly CLOSING = 2
  static readonly CLOSED = 3
  static made: FakeSocket[] = []

  readyState = FakeSocket.CONNECTING
  sent: string[] = []
  onopen: (() => void) | null = null
  onmessage: ((event: { data: unknown }) => void) | null = null
  onclose: (() => void) | null = null

  constructor(readonly url: string) {
    FakeSocket.made.push(this)
  }

  accept(): void {
    this.readyState = FakeSocket.OPEN
    this.onopen?.()
  }

  receive(data: string): void {
    this.onmessage?.({ data })
  }

  send(text: string): void {
    this.sent.push(text)
  }

  close(): void {
    this.readyState = FakeSocket.CLOSED
    this.onclose?.()
  }
}

const ADDRESS = 'ws://10.12.3.5:48080/infra/ws'

function mountSocket(token: () => string, onMessage = vi.fn()) {
  let socket!: ReturnType<typeof useConsoleSocket>
  const wrapper = mount(
    defineComponent({
      setup() {
        socket = useConsoleSocket({ address: ADDRESS, token, onMessage })
        return () => h('div')
      },
    }),
  )
  return { socket, wrapper, onMessage }
}

const last = () => FakeSocket.made.at(-1)!

describe('the WebSocket console connection', () => {
  beforeEach(() => {
    vi.useFakeTimers()
    FakeSocket.made = []
    vi.stubGlobal('WebSocket', FakeSocket)
  })
  afterEach(() => {
    vi.useRealTimers()
    vi.unstubAllGlobals()
  })

  it('pings every second and stays open while "pong" comes back; messages other than it are passed on', () => {
    const { socket, onMessage } = mountSocket(() => 'first')
    socket.open()
    last().accept()
    for (let i = 0; i < 3; i += 1) {
      vi.advanceTimersByTime(1000)
      last().receive('pong')
    }
    last().receive('{"type":"notice-push"}')
    expect(last().sent).toEqual(['ping', 'ping', 'ping'])
    expect(socket.status.value).toBe('OPEN')
    expect(FakeSocket.made).toHaveLength(1)
    expect(onMessage.mock.calls.map(([text]) => text)).toEqual(['pong', 'pong', 'pong', '{"type":"notice-push"}'])
  })

  it('a silent server: closed a second after the unanswered ping, reconnected a second later with the token current then', () => {
    let token = 'first'
    const { socket } = mountSocket(() => token)
    socket.open()
    expect(last().url).toBe(`${ADDRESS}?token=first`)
    last().accept()
    vi.advanceTimersByTime(1000)
    token = 'refreshed'
    vi.advanceTimersByTime(1000)
    expect(FakeSocket.made[0]!.readyState).toBe(FakeSocket.CLOSED)
    expect(socket.status.value).toBe('CLOSED')
    vi.advanceTimersByTime(1000)
    expect(FakeSocket.made).toHaveLength(2)
    expect(last().url).toBe(`${ADDRESS}?token=refreshed`)
  })

  it.each([
    ['关闭连接', (socket: ReturnType<typeof useConsoleSocket>) => socket.close()],
    ['leaving the page', (_socket: ReturnType<typeof useConsoleSocket>, wrapper: { unmount: () => void }) => wrapper.unmount()],
  ])('%s stops the reconnecting', (_case, stop) => {
    const { socket, wrapper } = mountSocket(() => 'first')
    socket.open()
    last().accept()
    stop(socket, wrapper)
    vi.advanceTimersByTime(10_000)
    expect(FakeSocket.made).toHaveLength(1)
    expect(last().readyState).toBe(FakeSocket.CLOSED)
    expect(last().sent).toEqual([])
  })

  it('"开启连接" after closing connects again', () => {
    const { socket } = mountSocket(() => 'first')
    socket.open()
    last().accept()
    socket.close()
    socket.open()
    last().accept()
    expect(FakeSocket.made).toHaveLength(2)
    expect(socket.status.value).toBe('OPEN')
  })
})
