import { randomBytes } from 'node:crypto';

export interface Session {
  studentId: number;
  tenantId: number;
  accessToken: string;
  refreshToken: string;
  accessExpiresAt: number;
  refreshExpiresAt: number;
  /** When the session was opened (the console's token list shows it). */
  openedAt: number;
}

export interface TokenPair {
  accessToken: string;
  refreshToken: string;
  expiresTime: number;
}

export type RefreshOutcome = { ok: true; session: Session } | { ok: false; reason: 'unknown' | 'expired' };

export interface SessionTimes {
  accessTtlSeconds: number;
  refreshTtlSeconds: number;
}

export const DEFAULT_SESSION_TIMES: SessionTimes = { accessTtlSeconds: 30 * 60, refreshTtlSeconds: 7 * 24 * 3600 };

const token = () => randomBytes(16).toString('hex');

/**
 * Sign-in sessions. A refresh gives a new access token and keeps the refresh token, so windows
 * that share the stored refresh token can each refresh; the old access token stops working.
 */
export class SessionBook {
  private readonly sessions = new Set<Session>();

  constructor(
    private readonly times: SessionTimes = DEFAULT_SESSION_TIMES,
    private readonly now: () => number = Date.now,
  ) {}

  open(studentId: number, tenantId: number): Session {
    const t = this.now();
    const session: Session = {
      studentId,
      tenantId,
      accessToken: token(),
      refreshToken: token(),
      accessExpiresAt: t + this.times.accessTtlSeconds * 1000,
      refreshExpiresAt: t + this.times.refreshTtlSeconds * 1000,
      openedAt: t,
    };
    this.sessions.add(session);
    return session;
  }

  /** Every session whose refresh token still works, oldest first. */
  live(): Session[] {
    const t = this.now();
    return [...this.sessions].filter((s) => s.refreshExpiresAt > t);
  }

  /** The live session of an access token; undefined when unknown or expired. */
  byAccessToken(accessToken: string): Session | undefined {
    for (const s of this.sessions) {
      if (s.accessToken === accessToken) return s.accessExpiresAt > this.now() ? s : undefined;
    }
    return undefined;
  }

  refresh(refreshToken: string): RefreshOutcome {
    for (const s of this.sessions) {
      if (s.refreshToken !== refreshToken) continue;
      if (s.refreshExpiresAt <= this.now()) return { ok: false, reason: 'expired' };
      s.accessToken = token();
      s.accessExpiresAt = this.now() + this.times.accessTtlSeconds * 1000;
      return { ok: true, session: s };
    }
    return { ok: false, reason: 'unknown' };
  }

  close(accessToken: string): boolean {
    for (const s of this.sessions) {
      if (s.accessToken === accessToken) return this.sessions.delete(s);
    }
    return false;
  }

  /** Ends every session of a student; the number ended. */
  closeAllOf(studentId: number): number {
    let count = 0;
    for (const s of [...this.sessions]) {
      if (s.studentId === studentId) {
        this.sessions.delete(s);
        count++;
      }
    }
    return count;
  }

  hasLiveSession(studentId: number): boolean {
    const t = this.now();
    return [...this.sessions].some((s) => s.studentId === studentId && s.refreshExpiresAt > t);
  }

  /** Makes access tokens expire now (all, or one student's): the next call meets code 401. */
  expireAccess(studentId?: number): void {
    for (const s of this.sessions) if (studentId === undefined || s.studentId === studentId) s.accessExpiresAt = 0;
  }

  /** Makes refresh tokens expire now: a refresh meets "刷新令牌已过期". */
  expireRefresh(studentId?: number): void {
    for (const s of this.sessions) if (studentId === undefined || s.studentId === studentId) s.refreshExpiresAt = 0;
  }

  pair(session: Session): TokenPair {
    return { accessToken: session.accessToken, refreshToken: session.refreshToken, expiresTime: session.accessExpiresAt };
  }
}
