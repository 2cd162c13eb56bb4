// The exam WebSocket. A dropped connection is opened again with growing pauses for as long as the
// exam runs: the server's end signal and upload requests come only this way, so one lost
// connection must not cost them. Only `stop` (submission, leaving the page) ends it for good.

import { parseExamFrame } from './examPush'
import type { ExamPushContent } from './examPush'

export const RECONNECT_FIRST_DELAY_MS = 1000
export const RECONNECT_MAX_DELAY_MS = 30000

/** Pause before reconnection attempt `attempt` (0 for the first): 1 s, 2 s, 4 s … at most 30 s. */
export function reconnectDelay(attempt: number): number {
  return Math.min(RECONNECT_FIRST_DELAY_MS * 2 ** attempt, RECONNECT_MAX_DELAY_MS)
}

export class ExamSocket {
  private socket: WebSocket | null = null
  private retryTimer: ReturnType<typeof setTimeout> | undefined
  private failedAttempts = 0
  private stopped = false

  constructor(
    private readonly url: string,
    private readonly onPush: (push: ExamPushContent) => void,
  ) {}

  open(): void {
    if (this.stopped) return
    let socket: WebSocket
    try {
      socket = new WebSocket(this.url)
    } catch (error) {
      console.error('[考试连接] 无法建立连接:', error)
      this.scheduleReconnect()
      return
    }
    this.socket = socket
    socket.addEventListener('open', () => {
      this.failedAttempts = 0
      console.info('[考试连接] 已连接')
    })
    socket.addEventListener('message', (event: MessageEvent) => {
      if (this.socket !== socket) return
      const push = parseExamFrame(event.data)
      if (push !== null) this.onPush(push)
    })
    socket.addEventListener('error', () => {
      console.error('[考试连接] 连接出错')
    })
    socket.addEventListener('close', (event: CloseEvent) => {
      if (this.socket !== socket) return
      this.socket = null
      console.warn('[考试连接] 连接已关闭:', event.code, event.reason)
      this.scheduleReconnect()
    })
  }

  /** No reconnection from now on; an open connection stays until `stop` or the server closes it. */
  preventReconnect(): void {
    this.stopped = true
    clearTimeout(this.retryTimer)
    this.retryTimer = undefined
  }

  /** Closes the connection for good: no reconnection follows. */
  stop(): void {
    this.preventReconnect()
    const socket = this.socket
    this.socket = null
    socket?.close()
  }

  get isStopped(): boolean {
    return this.stopped
  }

  private scheduleReconnect(): void {
    if (this.stopped) return
    const delay = reconnectDelay(this.failedAttempts)
    this.failedAttempts += 1
    console.info(`[考试连接] ${delay} 毫秒后重新连接`)
    this.retryTimer = setTimeout(() => {
      this.retryTimer = undefined
      this.open()
    }, delay)
  }
}
