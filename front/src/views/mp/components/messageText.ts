// The texts of follower events in the message list and the chat.

export interface EventText {
  text: string
  /** Tag style of the text (the first two are coloured). */
  tagType?: 'success' | 'danger'
  /** Shown after the text in 【】, e.g. the menu's key. */
  showKey?: boolean
}

const EVENT_TEXTS: Record<string, EventText> = {
  subscribe: { text: '关注', tagType: 'success' },
  unsubscribe: { text: '取消关注', tagType: 'danger' },
  CLICK: { text: '点击菜单', showKey: true },
  VIEW: { text: '点击菜单链接', showKey: true },
  scancode_waitmsg: { text: '扫码结果', showKey: true },
  scancode_push: { text: '扫码结果', showKey: true },
  pic_sysphoto: { text: '系统拍照发图' },
  pic_photo_or_album: { text: '拍照或者相册' },
  pic_weixin: { text: '微信相册' },
  location_select: { text: '选择地理位置' },
}

export const UNKNOWN_EVENT: EventText = { text: '未知事件类型', tagType: 'danger' }
export const UNKNOWN_MESSAGE = '未知消息类型'

export function eventText(event: string | null | undefined): EventText {
  return (event && Object.hasOwn(EVENT_TEXTS, event) ? EVENT_TEXTS[event] : undefined) ?? UNKNOWN_EVENT
}

/** The key after a menu or scan event's text. */
export function eventKeyText(eventKey: string | null | undefined): string {
  return ` 【${eventKey ?? ''}】 `
}

const KNOWN_TYPES = new Set(['event', 'text', 'voice', 'image', 'video', 'shortvideo', 'link', 'location', 'music', 'news'])

/** Whether the message's type is one the lists can show. */
export function isKnownMessageType(type: string | null | undefined): boolean {
  return typeof type === 'string' && KNOWN_TYPES.has(type)
}
