// The console's side of the exam WebSocket (/infra/ws): a console user connects with an access
// token of a signed-in console account; students' exam sockets are untouched. It answers "ping"
// with "pong", passes demo messages on to one user or to all, and sends notice pushes to all.
// A silent mode stops every answer (the console then closes and reconnects), and each connect's
// token is recorded for tests.

import type { IncomingMessage } from 'node:http';
import type { Duplex } from 'node:stream';
import { WebSocket, WebSocketServer } from 'ws';
import type { SocketTokenHandler } from '../../../server/examSocket.js';
import type { ServerState } from '../../../server/state.js';

interface ConsoleClient {
  ws: WebSocket;
  userId: number;
}

/** One frame as the console reads it: its `content` is itself a JSON text. */
export function consoleFrame(type: string, content: object): string {
  return JSON.stringify({ type, content: JSON.stringify(content) });
}

export class ConsoleSockets implements SocketTokenHandler {
  private readonly wss = new WebSocketServer({ noServer: true });
  private readonly clients = new Set<ConsoleClient>();
  /** The token of every accepted connect, in order. */
  readonly tokens: string[] = [];
  /** While set, nothing is answered or passed on. */
  silent = false;

  constructor(private readonly state: ServerState) {}

  accept(token: string, req: IncomingMessage, socket: Duplex, head: Buffer): boolean {
    const session = token === '' ? undefined : this.state.sessions.byAccessToken(token);
    const account = session ? this.state.console.account(session.studentId) : undefined;
    if (!session || !account) return false;
    this.tokens.push(token);
    this.wss.handleUpgrade(req, socket, head, (ws) => {
      const client = { ws, userId: session.studentId };
      this.clients.add(client);
      ws.on('close', () => this.clients.delete(client));
      ws.on('message', (data) => this.receive(client, data.toString()));
    });
    return true;
  }

  private receive(client: ConsoleClient, text: string): void {
    if (this.silent) return;
    if (text === 'ping') {
      client.ws.send('pong');
      return;
    }
    let frame: { type?: unknown; content?: unknown };
    let content: { text?: unknown; toUserId?: unknown };
    try {
      frame = JSON.parse(text) as typeof frame;
      content = JSON.parse(String(frame.content)) as typeof content;
    } catch {
      console.warn(`[console socket] not a JSON frame: ${text.slice(0, 200)}`);
      return;
    }
    if (frame.type !== 'demo-message-send') return;
    const to = content.toUserId === undefined || content.toUserId === null || content.toUserId === '' ? undefined : Number(content.toUserId);
    const out = consoleFrame('demo-message-receive', { single: to !== undefined, fromUserId: client.userId, text: String(content.text ?? '') });
    for (const other of this.clients) {
      if (to === undefined || other.userId === to) this.sendTo(other, out);
    }
  }

  private sendTo(client: ConsoleClient, text: string): void {
    if (client.ws.readyState === WebSocket.OPEN) client.ws.send(text);
  }

  /** Sends a notice push to every console socket; the number reached. */
  pushNotice(title: string): number {
    return this.pushFrame(consoleFrame('notice-push', { title }));
  }

  /** Sends a frame as it stands to every console socket; the number reached. */
  pushFrame(frame: string): number {
    if (this.silent) return 0;
    let count = 0;
    for (const client of this.clients) {
      if (client.ws.readyState === WebSocket.OPEN) {
        client.ws.send(frame);
        count++;
      }
    }
    return count;
  }

  openCount(): number {
    return [...this.clients].filter((c) => c.ws.readyState === WebSocket.OPEN).length;
  }

  closeAll(): void {
    for (const client of this.clients) client.ws.terminate();
    this.clients.clear();
    this.wss.close();
  }
}

const HUBS = new WeakMap<object, ConsoleSockets>();

/** The console sockets of a running room. */
export function consoleSocketsOf(state: ServerState): ConsoleSockets {
  let hub = HUBS.get(state);
  if (!hub) {
    hub = new ConsoleSockets(state);
    HUBS.set(state, hub);
  }
  return hub;
}
