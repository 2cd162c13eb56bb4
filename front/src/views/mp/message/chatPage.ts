// The chat's history, read backwards one page at a time.

export const CHAT_PAGE_SIZE = 14

export interface ChatPage<T> {
  /** What the chat shows: oldest first. */
  list: T[]
  /** Whether a further (older) page may exist. */
  hasMore: boolean
}

/**
 * Puts a page from the server (newest first) in front of the entries shown. A page with fewer
 * entries than the page size is the last one.
 */
export function mergeChatPage<T>(shown: readonly T[], page: readonly T[] | null | undefined, pageSize = CHAT_PAGE_SIZE): ChatPage<T> {
  const older = [...(page ?? [])].reverse()
  return { list: [...older, ...shown], hasMore: older.length >= pageSize }
}

/** Where to scroll after a later page came in: the reader keeps their place (less 100 pixels). */
export function keptScrollTop(newHeight: number, oldHeight: number): number {
  return newHeight - oldHeight - 100
}
