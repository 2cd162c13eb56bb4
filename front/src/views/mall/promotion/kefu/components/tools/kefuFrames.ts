// What a frame of the chat's push channel means: {type, content} with content itself JSON text.

import type { KeFuMessageRespVO } from '@/api/mall/promotion/kefu'

import { WebSocketMessageTypeConstants } from './constants'

export type KefuFrame =
  | { kind: 'ignore' }
  | { kind: 'unknown'; text: string }
  | { kind: 'message'; message: KeFuMessageRespVO }
  | { kind: 'read'; conversationId: number }
  /** Not JSON (or a content that is not): written to the console. */
  | { kind: 'broken'; raw: string; error: unknown }

/** A frame's content: JSON text as the server sends it, or an object already. */
function contentOf(content: unknown): Record<string, unknown> {
  const value: unknown = typeof content === 'string' ? JSON.parse(content) : content
  if (!value || typeof value !== 'object') throw new Error('frame content is not an object')
  return value as Record<string, unknown>
}

export function readKefuFrame(raw: string): KefuFrame {
  if (raw === '' || raw === 'pong') return { kind: 'ignore' }
  try {
    const frame: unknown = JSON.parse(raw)
    const type = frame && typeof frame === 'object' ? (frame as { type?: unknown }).type : undefined
    if (!type) return { kind: 'unknown', text: `未知的消息类型：${raw}` }
    const content = (frame as { content?: unknown }).content
    if (type === WebSocketMessageTypeConstants.KEFU_MESSAGE_TYPE) return { kind: 'message', message: contentOf(content) as unknown as KeFuMessageRespVO }
    if (type === WebSocketMessageTypeConstants.KEFU_MESSAGE_ADMIN_READ) return { kind: 'read', conversationId: Number(contentOf(content).conversationId) }
    // Frames of other console pages share the socket.
    return { kind: 'ignore' }
  } catch (error) {
    return { kind: 'broken', raw, error }
  }
}
