import type { IncomingMessage } from 'node:http';
import type { Duplex } from 'node:stream';
import { WebSocket, WebSocketServer } from 'ws';

export type WatchChannel = 'usb' | 'file';

/** Texts the judge sends on its watch sockets. */
export const WATCH_TEXTS = {
  usb: { alert: '检测到U盘插入，请立即拔出U盘！', clear: 'CLOSEUSB' },
  file: { alert: '检测到文件共享已开启，请立即关闭文件共享！', clear: 'CLOSEFILE' },
} as const;

/** The judge's "/usb" and "/file" WebSockets. */
export class WatchSockets {
  private readonly wss = new WebSocketServer({ noServer: true });
  private readonly sockets: Record<WatchChannel, Set<WebSocket>> = { usb: new Set(), file: new Set() };

  constructor(private readonly allowedOrigins: readonly string[]) {}

  upgrade(req: IncomingMessage, socket: Duplex, head: Buffer): void {
    const url = new URL(req.url ?? '/', 'http://localhost');
    const channel = url.pathname === '/usb' ? 'usb' : url.pathname === '/file' ? 'file' : undefined;
    const origin = req.headers.origin;
    if (!channel || (origin !== undefined && !this.allowedOrigins.includes(origin))) {
      socket.end(`HTTP/1.1 ${channel ? 403 : 404} Refused\r\nContent-Length: 0\r\n\r\n`);
      return;
    }
    this.wss.handleUpgrade(req, socket, head, (ws) => {
      this.sockets[channel].add(ws);
      ws.on('close', () => this.sockets[channel].delete(ws));
    });
  }

  /** Sends a text to every socket of the channel; the number reached. */
  send(channel: WatchChannel, text: string): number {
    let count = 0;
    for (const ws of this.sockets[channel]) {
      if (ws.readyState === WebSocket.OPEN) {
        ws.send(text);
        count++;
      }
    }
    return count;
  }

  openCount(channel: WatchChannel): number {
    return [...this.sockets[channel]].filter((ws) => ws.readyState === WebSocket.OPEN).length;
  }

  closeAll(): void {
    for (const set of Object.values(this.sockets)) for (const ws of set) ws.terminate();
    this.wss.close();
  }
}
