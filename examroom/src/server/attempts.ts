import { randomBytes } from 'node:crypto';

export type AttemptStatus = 'registered' | 'running' | 'finished';

export interface StoredArchive {
  id: string;
  file: string;
  fileName: string;
  size: number;
  temporaryId: string | null;
  uploadedAt: string;
}

/** One sitting of one student at one paper of a task. */
export interface Attempt {
  id: number;
  studentId: number;
  tenantId: number;
  taskId: string;
  paperId: string;
  temporaryId: string | null;
  status: AttemptStatus;
  ip: string | null;
  monitorEndedAt: string | null;
  startTimes: string | null;
  remainingSeconds: number;
  /** Seconds between upload requests; 0: never asked. */
  uploadEverySeconds: number;
  secondsSinceUpload: number;
  /** The end signal was pushed once when the time ran out. */
  endSignalled: boolean;
  wsTokens: string[];
  archives: StoredArchive[];
  startedAt: string | null;
  finishedAt: string | null;
}

export class AttemptBook {
  private readonly attempts: Attempt[] = [];
  private nextId = 1;

  all(): Attempt[] {
    return [...this.attempts];
  }

  byId(id: number): Attempt | undefined {
    return this.attempts.find((a) => a.id === id);
  }

  /** The latest attempt of a student at a paper (of a task, when given). */
  latest(studentId: number, paperId: string, taskId?: string): Attempt | undefined {
    for (let i = this.attempts.length - 1; i >= 0; i--) {
      const a = this.attempts[i]!;
      if (a.studentId === studentId && a.paperId === paperId && (taskId === undefined || a.taskId === taskId)) return a;
    }
    return undefined;
  }

  /** The student's latest attempt that was started and not finished. */
  unfinished(studentId: number): Attempt | undefined {
    for (let i = this.attempts.length - 1; i >= 0; i--) {
      const a = this.attempts[i]!;
      if (a.studentId === studentId && a.status === 'running') return a;
    }
    return undefined;
  }

  latestOfTask(studentId: number, taskId: string): Attempt | undefined {
    for (let i = this.attempts.length - 1; i >= 0; i--) {
      const a = this.attempts[i]!;
      if (a.studentId === studentId && a.taskId === taskId) return a;
    }
    return undefined;
  }

  byWsToken(token: string): Attempt | undefined {
    return this.attempts.find((a) => a.wsTokens.includes(token));
  }

  running(): Attempt[] {
    return this.attempts.filter((a) => a.status === 'running');
  }

  create(fields: Pick<Attempt, 'studentId' | 'tenantId' | 'taskId' | 'paperId' | 'remainingSeconds' | 'uploadEverySeconds'>): Attempt {
    const attempt: Attempt = {
      ...fields,
      id: this.nextId++,
      temporaryId: null,
      status: 'registered',
      ip: null,
      monitorEndedAt: null,
      startTimes: null,
      secondsSinceUpload: 0,
      endSignalled: false,
      wsTokens: [],
      archives: [],
      startedAt: null,
      finishedAt: null,
    };
    this.attempts.push(attempt);
    return attempt;
  }

  issueWsToken(attempt: Attempt): string {
    const t = randomBytes(16).toString('hex');
    attempt.wsTokens.push(t);
    return t;
  }
}
