import type { IncomingMessage } from 'node:http';
import type { Duplex } from 'node:stream';
import { WebSocket, WebSocketServer } from 'ws';
import type { Attempt, AttemptBook } from './attempts.js';

export const EXAM_WS_PATH = '/infra/ws';

/**
 * Another holder of tokens on the same path (the console's users): it takes the upgrade when the
 * token is one of its own, after the exam tokens were looked up.
 */
export interface SocketTokenHandler {
  accept(token: string, req: IncomingMessage, socket: Duplex, head: Buffer): boolean;
  /** Drops every socket it holds (the server stops). */
  closeAll(): void;
}

export interface ReceivedFrame {
  attemptId: number;
  text: string;
  time: string;
}

/** The exam WebSocket: sockets opened with a token from the start of an exam, grouped by attempt. */
export class ExamSocketHub {
  private readonly wss = new WebSocketServer({ noServer: true });
  private readonly sockets = new Map<number, Set<WebSocket>>();
  private readonly tokenHandlers: SocketTokenHandler[] = [];
  readonly received: ReceivedFrame[] = [];

  constructor(
    private readonly attempts: AttemptBook,
    private readonly allowedOrigins: readonly string[],
    /** Called for a new socket, to send it the current clock at once. */
    private readonly onOpen: (attempt: Attempt, socket: WebSocket) => void,
  ) {}

  /** Takes an upgrade request; answers false when the path is not the exam WebSocket's. */
  upgrade(req: IncomingMessage, socket: Duplex, head: Buffer): boolean {
    const url = new URL(req.url ?? '/', 'http://localhost');
    if (url.pathname !== EXAM_WS_PATH) return false;
    const origin = req.headers.origin;
    if (origin !== undefined && !this.allowedOrigins.includes(origin)) {
      reject(socket, 403, `origin not allowed: ${origin}`);
      return true;
    }
    const token = url.searchParams.get('token') ?? '';
    const attempt = this.attempts.byWsToken(token);
    if (!attempt) {
      if (this.tokenHandlers.some((handler) => handler.accept(token, req, socket, head))) return true;
      reject(socket, 401, 'unknown exam token');
      return true;
    }
    this.wss.handleUpgrade(req, socket, head, (ws) => {
      let set = this.sockets.get(attempt.id);
      if (!set) this.sockets.set(attempt.id, (set = new Set()));
      set.add(ws);
      ws.on('close', () => set.delete(ws));
      ws.on('message', (data) => {
        const text = data.toString();
        this.received.push({ attemptId: attempt.id, text, time: new Date().toISOString() });
        if (text === 'ping') ws.send('pong');
      });
      this.onOpen(attempt, ws);
    });
    return true;
  }

  addTokenHandler(handler: SocketTokenHandler): void {
    this.tokenHandlers.push(handler);
  }

  /** Sends a text frame to every open socket of the attempt; the number of sockets reached. */
  send(attemptId: number, text: string): number {
    let count = 0;
    for (const ws of this.sockets.get(attemptId) ?? []) {
      if (ws.readyState === WebSocket.OPEN) {
        ws.send(text);
        count++;
      }
    }
    return count;
  }

  openCount(attemptId: number): number {
    return [...(this.sockets.get(attemptId) ?? [])].filter((ws) => ws.readyState === WebSocket.OPEN).length;
  }

  /** Drops the attempt's sockets without a closing handshake (a lost connection). */
  drop(attemptId: number): number {
    const set = this.sockets.get(attemptId) ?? new Set();
    const count = set.size;
    for (const ws of set) ws.terminate();
    set.clear();
    return count;
  }

  /** Closes the attempt's sockets with a normal closing handshake. */
  close(attemptId: number): void {
    for (const ws of this.sockets.get(attemptId) ?? []) ws.close(1000, 'exam ended');
  }

  closeAll(): void {
    for (const handler of this.tokenHandlers) handler.closeAll();
    for (const set of this.sockets.values()) for (const ws of set) ws.terminate();
    this.sockets.clear();
    this.wss.close();
  }
}

function reject(socket: Duplex, status: number, text: string): void {
  socket.end(`HTTP/1.1 ${status} ${text}\r\nConnection: close\r\nContent-Length: 0\r\n\r\n`);
}
