// Polling with a deadline. A deadline is not an assertion about speed: it only
// stops a test that would otherwise hang, and says what never happened.

import { setTimeout as sleep } from 'node:timers/promises';

export const DEFAULT_DEADLINE_MS = 30_000;

/** Thrown by a probe when what it waits for can no longer happen (say, the process ended). */
export class WaitAborted extends Error {
  constructor(message) {
    super(message);
    this.name = 'WaitAborted';
  }
}

/**
 * Calls `probe` until it returns a value other than undefined, null or false,
 * and returns that value. Other errors of the probe count as "not yet"; a
 * WaitAborted ends the wait at once. Throws when the deadline passes, naming
 * `what` and the last value or error the probe produced.
 */
export async function waitFor(what, probe, { deadlineMs = DEFAULT_DEADLINE_MS, intervalMs = 100 } = {}) {
  const giveUpAt = Date.now() + deadlineMs;
  let last;
  for (;;) {
    try {
      const value = await probe();
      if (value !== undefined && value !== null && value !== false) {
        return value;
      }
      last = value;
    } catch (error) {
      if (error instanceof WaitAborted) {
        throw new Error(`stopped waiting for ${what}: ${error.message}`);
      }
      last = error;
    }
    if (Date.now() >= giveUpAt) {
      const detail = last instanceof Error ? last.message : JSON.stringify(last);
      throw new Error(`gave up waiting for ${what} after ${deadlineMs} ms (last: ${detail})`);
    }
    await sleep(intervalMs);
  }
}

/** Resolves with the promise's value, or throws naming `what` once the deadline passes. */
export async function withDeadline(what, promise, deadlineMs = DEFAULT_DEADLINE_MS) {
  let timer;
  const expired = new Promise((_, reject) => {
    timer = setTimeout(
      () => reject(new Error(`gave up waiting for ${what} after ${deadlineMs} ms`)),
      deadlineMs,
    );
  });
  try {
    return await Promise.race([promise, expired]);
  } finally {
    clearTimeout(timer);
  }
}
