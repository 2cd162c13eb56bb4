// The WebSocket console's rules: its address, and what each received frame becomes.

/** The console's path on the exam server, shared with the exam WebSocket. */
export const CONSOLE_SOCKET_PATH = '/infra/ws'

/**
 * The address shown in "服务地址": the exam server's address with its leading "http" turned into
 * "ws" ("https" → "wss"), followed by the path. The token is never part of it: each connect adds
 * the access token current at that moment (see `connectAddress`).
 */
export function socketAddress(serverAddress: string): string {
  return `${serverAddress.replace(/\/+$/, '').replace(/^http(s?):/i, (_match, secure: string) => `ws${secure.toLowerCase()}:`)}${CONSOLE_SOCKET_PATH}`
}

/** The address one connect opens: the shown address and the access token current now. */
export function connectAddress(address: string, accessToken: string): string {
  return `${address}?token=${encodeURIComponent(accessToken)}`
}

/** A line of the record: its text and the time it arrived (milliseconds). */
export interface RecordLine {
  text: string
  time: number
}

export type SocketOutcome = { kind: 'ignore' } | { kind: 'line'; text: string } | { kind: 'error'; text: string }

/** What a received frame becomes: nothing ("pong"), a line of the record, or an error toast. */
export function readSocketMessage(raw: string): SocketOutcome {
  if (raw === 'pong') return { kind: 'ignore' }
  try {
    const frame = JSON.parse(raw) as { type?: unknown; content?: unknown }
    if (!frame || typeof frame !== 'object' || !frame.type) return { kind: 'error', text: `未知的消息类型：${raw}` }
    if (frame.type === 'demo-message-receive') {
      const content = JSON.parse(String(frame.content)) as { single?: unknown; fromUserId?: unknown; text?: unknown }
      const kind = content.single === true ? '【单发】' : '【群发】'
      return { kind: 'line', text: `${kind}用户编号(${String(content.fromUserId)})：${String(content.text)}` }
    }
    if (frame.type === 'notice-push') {
      const content = JSON.parse(String(frame.content)) as { title?: unknown }
      return { kind: 'line', text: `【系统通知】：${String(content.title)}` }
    }
    return { kind: 'error', text: `未处理消息：${raw}` }
  } catch {
    return { kind: 'error', text: `处理消息发生异常：${raw}` }
  }
}

/** The frame " 发送 " sends; an empty receiver means everybody. */
export function sendFrame(text: string, toUserId: number | '' | undefined): string {
  return JSON.stringify({ type: 'demo-message-send', content: JSON.stringify({ text, toUserId: toUserId ?? '' }) })
}
