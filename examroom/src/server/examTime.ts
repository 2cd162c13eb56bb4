import type { WebSocket } from 'ws';
import type { Attempt, AttemptBook } from './attempts.js';
import { Ticker } from './clock.js';
import { clockText, inTheExamFrame, type ExamPushContent } from './examPush.js';
import type { ExamSocketHub } from './examSocket.js';

export const NETWORK_LABEL = '强';

/**
 * Counts down every running attempt once per tick and pushes the clock. When the time of an
 * attempt runs out its push carries the end signal, once; every `uploadEverySeconds` a push asks
 * for an upload.
 */
export class ExamTime {
  readonly ticker = new Ticker(() => this.tick());

  constructor(
    private readonly attempts: AttemptBook,
    private readonly hub: ExamSocketHub,
  ) {}

  /** The push for an attempt's current state (no upload request). */
  stateOf(attempt: Attempt): ExamPushContent {
    return {
      time: clockText(attempt.remainingSeconds),
      network: NETWORK_LABEL,
      upload: 1,
      endStatus: attempt.remainingSeconds > 0 ? 1 : 0,
    };
  }

  greet(attempt: Attempt, socket: WebSocket): void {
    const state = this.stateOf(attempt);
    // A socket opened after the end signal gets no second end signal from the greeting.
    if (attempt.endSignalled) state.endStatus = 1;
    socket.send(inTheExamFrame(state));
  }

  private tick(): void {
    for (const attempt of this.attempts.running()) {
      if (attempt.endSignalled) continue;
      attempt.remainingSeconds = Math.max(0, attempt.remainingSeconds - 1);
      attempt.secondsSinceUpload += 1;
      const content = this.stateOf(attempt);
      if (attempt.uploadEverySeconds > 0 && attempt.secondsSinceUpload >= attempt.uploadEverySeconds) {
        attempt.secondsSinceUpload = 0;
        content.upload = 0;
      }
      if (attempt.remainingSeconds === 0) attempt.endSignalled = true;
      this.hub.send(attempt.id, inTheExamFrame(content));
    }
  }
}
