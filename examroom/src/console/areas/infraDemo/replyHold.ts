import type { ServerState } from '../../../server/state.js';

/**
 * Sub-table replies of chosen students held back until released (a test's slow network): lets a
 * browser test open another student while the first one's rows are still on their way.
 */
export class ReplyHold {
  private readonly held = new Map<number, { released: Promise<void>; release: () => void; waiting: number }>();

  hold(studentId: number): void {
    if (this.held.has(studentId)) return;
    let release = () => {};
    const released = new Promise<void>((resolve) => (release = resolve));
    this.held.set(studentId, { released, release, waiting: 0 });
  }

  /** Lets every held reply of the student go (and later ones pass at once). */
  release(studentId: number): void {
    this.held.get(studentId)?.release();
    this.held.delete(studentId);
  }

  /** Resolves at once unless the student's replies are held. */
  async passage(studentId: number): Promise<void> {
    const entry = this.held.get(studentId);
    if (!entry) return;
    entry.waiting += 1;
    await entry.released;
  }

  /** Requests waiting per held student. */
  waiting(): Record<string, number> {
    return Object.fromEntries([...this.held].map(([id, entry]) => [String(id), entry.waiting]));
  }
}

const HOLDS = new WeakMap<ServerState, ReplyHold>();

export function replyHoldOf(state: ServerState): ReplyHold {
  let hold = HOLDS.get(state);
  if (!hold) {
    hold = new ReplyHold();
    HOLDS.set(state, hold);
  }
  return hold;
}
