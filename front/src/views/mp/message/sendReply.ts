// What the chat sends for a reply: a news reply goes with its first article only, on a copy, so
// that a failed send leaves the editor as it was.

import type { Reply } from '../components/types'
import { ReplyType } from '../components/types'

export function replyToSend(reply: Reply): { data: Reply; cut: boolean } {
  const cut = reply.type === ReplyType.News && reply.articles.length > 1
  const data = { ...reply, articles: cut ? reply.articles.slice(0, 1) : [...reply.articles] }
  return { data, cut }
}
