// The WebSocket console's connection: opens at once, sends "ping" every second and closes when
// nothing arrives within a second of a ping; after a close it connects again a second later,
// without limit, until the user closes it. Each connect reads the access token current then: the
// token of the page's opening expires with the next refresh.

import { onBeforeUnmount, ref } from 'vue'

import { connectAddress } from './socketMessages'

export const HEARTBEAT_MS = 1000
export const PONG_WAIT_MS = 1000
export const RECONNECT_MS = 1000

export type SocketStatus = 'CONNECTING' | 'OPEN' | 'CLOSING' | 'CLOSED'

export interface ConsoleSocketOptions {
  address: string
  token: () => string | null
  onMessage: (text: string) => void
}

export function useConsoleSocket({ address, token, onMessage }: ConsoleSocketOptions) {
  const status = ref<SocketStatus>('CLOSED')
  let socket: WebSocket | undefined
  let heartbeat: ReturnType<typeof setInterval> | undefined
  let pongWait: ReturnType<typeof setTimeout> | undefined
  let reconnect: ReturnType<typeof setTimeout> | undefined
  // The user's "关闭连接" (or leaving the page) stops the reconnecting.
  let stopped = false

  function clearTimers(): void {
    clearInterval(heartbeat)
    clearTimeout(pongWait)
    clearTimeout(reconnect)
    heartbeat = pongWait = reconnect = undefined
  }

  function open(): void {
    stopped = false
    clearTimers()
    const ws = new WebSocket(connectAddress(address, token() ?? ''))
    socket = ws
    status.value = 'CONNECTING'
    ws.onopen = () => {
      if (socket !== ws) return
      status.value = 'OPEN'
      heartbeat = setInterval(() => {
        if (ws.readyState !== WebSocket.OPEN) return
        ws.send('ping')
        // The wait runs from the first unanswered ping: the next ping, due as it ends, must not
        // restart it, or a silent server would never be noticed.
        pongWait ??= setTimeout(() => ws.close(), PONG_WAIT_MS)
      }, HEARTBEAT_MS)
    }
    ws.onmessage = (event: MessageEvent) => {
      if (socket !== ws) return
      clearTimeout(pongWait)
      pongWait = undefined
      if (typeof event.data === 'string') onMessage(event.data)
    }
    ws.onclose = () => {
      if (socket !== ws) return
      status.value = 'CLOSED'
      clearTimers()
      if (!stopped) reconnect = setTimeout(open, RECONNECT_MS)
    }
  }

  function close(): void {
    stopped = true
    clearTimers()
    if (socket && socket.readyState !== WebSocket.CLOSED) {
      status.value = 'CLOSING'
      socket.close()
    }
  }

  function send(text: string): void {
    if (socket?.readyState === WebSocket.OPEN) socket.send(text)
  }

  onBeforeUnmount(close)

  return { status, open, close, send }
}
