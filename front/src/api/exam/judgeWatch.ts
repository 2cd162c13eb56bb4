// The judge's two WebSockets that report inserted USB storage and active file sharing.

import { JUDGE_PORT } from './judge'

export type WatchChannel = 'usb' | 'file'

const ALERT_WORDS: Record<WatchChannel, string> = { usb: 'U盘', file: '文件共享' }
const CLEAR_WORDS: Record<WatchChannel, readonly string[]> = {
  // The judge has sent both spellings.
  usb: ['CLOSEUSB', 'COLSEUSB'],
  file: ['CLOSEFILE', 'COLSEFILE'],
}

export type WatchSignal = 'alert' | 'clear' | null

/** What a message of `channel` asks for: raise the alert, clear it, or nothing. */
export function classifyWatchMessage(channel: WatchChannel, text: string): WatchSignal {
  if (CLEAR_WORDS[channel].some((word) => text.includes(word))) return 'clear'
  if (text.includes('检测到') && text.includes(ALERT_WORDS[channel])) return 'alert'
  return null
}

export interface WatchHandlers {
  /** The alert text, shown as sent. */
  onAlert(text: string): void
  onClear(): void
}

export function watchUrl(channel: WatchChannel, base = `ws://127.0.0.1:${JUDGE_PORT}`): string {
  return `${base}/${channel}?enable=0`
}

/** Opens the channel's socket; the returned function closes it. */
export function openJudgeWatch(
  channel: WatchChannel,
  handlers: WatchHandlers,
  url = watchUrl(channel),
): () => void {
  const socket = new WebSocket(url)
  socket.addEventListener('message', (event: MessageEvent) => {
    if (typeof event.data !== 'string') return
    const signal = classifyWatchMessage(channel, event.data)
    if (signal === 'alert') handlers.onAlert(event.data)
    else if (signal === 'clear') handlers.onClear()
  })
  socket.addEventListener('error', () => {
    console.error(`[judge] ${channel} 监测连接出错`)
  })
  return () => socket.close()
}
