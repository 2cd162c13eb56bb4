// The reply editor's tabs each keep what was typed there: a change of tab files the current reply
// under the tab left and takes the one filed under the tab opened, or an empty one.

import type { Reply, ReplyType } from './types'
import { emptyReply } from './types'

export class ReplyTabCache {
  private readonly kept = new Map<ReplyType, Reply>()

  /** The reply to show on `to` after leaving `from` with `current`. */
  switchTab(current: Reply, from: ReplyType, to: ReplyType): Reply {
    this.kept.set(from, current)
    return this.kept.get(to) ?? emptyReply(current.accountId, to)
  }
}

/** What clear() leaves: an empty reply of the same type and account (the cache is untouched). */
export function clearedReply(current: Reply): Reply {
  return emptyReply(current.accountId, current.type)
}
