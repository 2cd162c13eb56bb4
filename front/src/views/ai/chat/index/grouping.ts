// The conversation list's groups: pinned first, then by age.

import type { ChatConversationVO } from '@/api/ai/chat/conversation'

const DAY = 24 * 60 * 60 * 1000

export const GROUP_NAMES = ['置顶', '今天', '一天前', '三天前', '七天前', '三十天前'] as const

export type ConversationGroups = Record<(typeof GROUP_NAMES)[number], ChatConversationVO[]>

/** Pinned conversations only under 置顶; the others by now − createTime. */
export function getConversationGroupByCreateTime(list: readonly ChatConversationVO[], now: number = Date.now()): ConversationGroups {
  const groups = Object.fromEntries(GROUP_NAMES.map((name) => [name, [] as ChatConversationVO[]])) as ConversationGroups
  for (const conversation of list) {
    if (conversation.pinned) {
      groups['置顶'].push(conversation)
      continue
    }
    const age = now - Number(conversation.createTime)
    if (age < DAY) groups['今天'].push(conversation)
    else if (age < 3 * DAY) groups['一天前'].push(conversation)
    else if (age < 7 * DAY) groups['三天前'].push(conversation)
    else if (age < 30 * DAY) groups['七天前'].push(conversation)
    else groups['三十天前'].push(conversation)
  }
  return groups
}

/** The conversations whose title holds the trimmed search text (case-sensitive); all for a blank text. */
export function searchConversations(list: readonly ChatConversationVO[], text: string): ChatConversationVO[] {
  const wanted = text.trim()
  return wanted ? list.filter((conversation) => conversation.title.includes(wanted)) : [...list]
}
