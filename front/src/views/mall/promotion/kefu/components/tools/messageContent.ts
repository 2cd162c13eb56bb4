// What the chat shows of a message's content: the text of a text message, a preview by type.

import { KeFuMessageContentTypeEnum } from './constants'

/** The `text` of a text message's JSON content; the content itself when it holds none. */
export function messageText(content: string): string {
  try {
    const parsed: unknown = JSON.parse(content)
    if (parsed && typeof parsed === 'object' && typeof (parsed as { text?: unknown }).text === 'string') return (parsed as { text: string }).text
  } catch {
    // Not JSON: a plain text.
  }
  return content
}

/** A message content's JSON object, or an empty one when it is none. */
export function messageObject<T extends object>(content: string): Partial<T> {
  try {
    const parsed: unknown = JSON.parse(content)
    return parsed && typeof parsed === 'object' ? (parsed as Partial<T>) : {}
  } catch {
    return {}
  }
}

const PREVIEWS: Record<number, string> = {
  [KeFuMessageContentTypeEnum.SYSTEM]: '[系统消息]',
  [KeFuMessageContentTypeEnum.VIDEO]: '[视频消息]',
  [KeFuMessageContentTypeEnum.IMAGE]: '[图片消息]',
  [KeFuMessageContentTypeEnum.PRODUCT]: '[商品消息]',
  [KeFuMessageContentTypeEnum.ORDER]: '[订单消息]',
  [KeFuMessageContentTypeEnum.VOICE]: '[语音消息]',
}

/** The conversation list's preview of a last message (plain text; text messages keep emoji codes). */
export function previewText(contentType: number, content: string): string {
  if (contentType === KeFuMessageContentTypeEnum.TEXT) return messageText(content)
  return PREVIEWS[contentType] ?? ''
}
