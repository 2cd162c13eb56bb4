import type { IncomingHttpHeaders } from 'node:http';

export interface LoggedRequest {
  /** Position in the log, from 1, in arrival order. */
  seq: number;
  /** ISO time of arrival. */
  time: string;
  method: string;
  path: string;
  rawQuery: string;
  headers: IncomingHttpHeaders;
  body: Buffer;
  /** Set for WebSocket upgrade requests. */
  upgrade?: boolean;
}

/** Every request a double received, in order (control requests excluded). */
export class RequestLog {
  private readonly entries: LoggedRequest[] = [];
  private nextSeq = 1;
  private readonly waiters: Array<{ match: (e: LoggedRequest) => boolean; resolve: (e: LoggedRequest) => void }> = [];

  add(entry: Omit<LoggedRequest, 'seq' | 'time'>): LoggedRequest {
    const logged: LoggedRequest = { seq: this.nextSeq++, time: new Date().toISOString(), ...entry };
    this.entries.push(logged);
    for (let i = this.waiters.length - 1; i >= 0; i--) {
      const waiter = this.waiters[i]!;
      if (waiter.match(logged)) {
        this.waiters.splice(i, 1);
        waiter.resolve(logged);
      }
    }
    return logged;
  }

  all(): LoggedRequest[] {
    return [...this.entries];
  }

  /** Entries whose path equals `path` (and method, when given). */
  find(path: string, method?: string): LoggedRequest[] {
    return this.entries.filter((e) => e.path === path && (!method || e.method === method));
  }

  /** Resolves with the first entry (already logged or still to come) that matches. */
  waitFor(match: (e: LoggedRequest) => boolean): Promise<LoggedRequest> {
    const found = this.entries.find(match);
    if (found) return Promise.resolve(found);
    return new Promise((resolve) => this.waiters.push({ match, resolve }));
  }

  clear(): void {
    this.entries.length = 0;
  }
}

/** JSON form of a log entry for the control API: the body as text when it is UTF-8, else Base64. */
export function entryToJson(entry: LoggedRequest): Record<string, unknown> {
  const text = entry.body.toString('utf8');
  const isText = Buffer.from(text, 'utf8').equals(entry.body);
  return {
    ...entry,
    body: isText ? text : entry.body.toString('base64'),
    bodyEncoding: isText ? 'utf8' : 'base64',
  };
}
