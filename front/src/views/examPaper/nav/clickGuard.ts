// Buttons that start host or agent work ignore a second press while the first one runs and for
// a short quiet time after it ended, so a double click opens nothing twice.

/**
 * `action` guarded: a call while the previous one runs, or less than `quietMs` after it ended,
 * is ignored (resolves at once with undefined).
 */
export function clickGuard<A extends unknown[]>(
  action: (...args: A) => Promise<void> | void,
  quietMs: number,
): (...args: A) => Promise<void> {
  let busy = false
  return async (...args: A) => {
    if (busy) return
    busy = true
    try {
      await action(...args)
    } finally {
      setTimeout(() => {
        busy = false
      }, quietMs)
    }
  }
}

/** Quiet times of the guarded buttons, in milliseconds. */
export const GUARD_MS = {
  openQuestionFile: 800,
  openFiles: 800,
  handleRefresh: 1000,
  getAnswer: 800,
  handleBackView: 1000,
} as const
