import fs from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { WebSocket } from 'ws';
import { startExamRoom, type ExamRoom } from '../src/index.js';

export const PASSWORD = 'test-judge-secret';

export async function tempDir(prefix: string): Promise<string> {
  return fs.mkdtemp(path.join(os.tmpdir(), `examroom-${prefix}-`));
}

/** The three doubles on free ports with a fresh drive root. */
export async function startRoom(extra: { loginMode?: string } = {}): Promise<ExamRoom> {
  const driveRoot = await tempDir('drive');
  const storageDir = await tempDir('storage');
  const room = await startExamRoom({ driveRoot, storageDir, judgePassword: PASSWORD, ports: { server: 0, agent: 0, judge: 0 }, ...extra });
  const stop = room.stop;
  room.stop = async () => {
    await stop();
    await Promise.all([driveRoot, storageDir].map((dir) => fs.rm(dir, { recursive: true, force: true })));
  };
  return room;
}

export interface Envelope<T = unknown> {
  code: number;
  msg: string;
  data: T;
}

/** A client of the exam server that speaks as the front end does. */
export class ServerClient {
  accessToken: string | undefined;
  refreshToken: string | undefined;
  tenantId: string | undefined = '1';

  constructor(readonly base: string) {}

  headers(extra: Record<string, string> = {}): Record<string, string> {
    return {
      ...(this.accessToken ? { Authorization: `Bearer ${this.accessToken}` } : {}),
      ...(this.tenantId ? { 'tenant-id': this.tenantId } : {}),
      ...extra,
    };
  }

  async call<T = unknown>(method: string, pathAndQuery: string, body?: unknown): Promise<{ status: number; envelope: Envelope<T> }> {
    const response = await fetch(`${this.base}/admin-api${pathAndQuery}`, {
      method,
      headers: this.headers(body === undefined ? {} : { 'Content-Type': 'application/json' }),
      ...(body === undefined ? {} : { body: JSON.stringify(body) }),
    });
    return { status: response.status, envelope: (await response.json()) as Envelope<T> };
  }

  /** The envelope's data of a call that must succeed. */
  async data<T = unknown>(method: string, pathAndQuery: string, body?: unknown): Promise<T> {
    const { status, envelope } = await this.call<T>(method, pathAndQuery, body);
    if (status !== 200 || envelope.code !== 0) throw new Error(`${method} ${pathAndQuery}: HTTP ${status} ${JSON.stringify(envelope)}`);
    return envelope.data;
  }

  /** The refusal message of a call that must be refused (any code but 0). */
  async refused(method: string, pathAndQuery: string, body?: unknown): Promise<string> {
    const { envelope } = await this.call(method, pathAndQuery, body);
    if (envelope.code === 0) throw new Error(`${method} ${pathAndQuery} was accepted`);
    return envelope.msg;
  }

  async login(username = '2024001', password = '123456'): Promise<number> {
    const data = await this.data<{ userId: number; accessToken: string; refreshToken: string }>('POST', '/system/auth/login', {
      tenantName: '星河职业学校', username, password, captchaVerification: '', userType: '2', nickname: '', rememberMe: false,
    });
    this.accessToken = data.accessToken;
    this.refreshToken = data.refreshToken;
    return data.userId;
  }
}

/** Opens a WebSocket and collects its text frames. */
export class FrameReader {
  readonly frames: string[] = [];
  private waiters: Array<() => void> = [];
  private constructor(readonly ws: WebSocket) {
    ws.on('message', (data) => {
      this.frames.push(data.toString());
      for (const w of this.waiters.splice(0)) w();
    });
  }

  static open(url: string, headers: Record<string, string> = {}): Promise<FrameReader> {
    return new Promise((resolve, reject) => {
      const ws = new WebSocket(url, { headers });
      const reader = new FrameReader(ws);
      ws.once('open', () => resolve(reader));
      ws.once('error', reject);
      ws.once('unexpected-response', (_req, res) => reject(new Error(`HTTP ${res.statusCode}`)));
    });
  }

  /** Waits until `count` frames have arrived in total. */
  async next(count = this.frames.length + 1): Promise<string> {
    while (this.frames.length < count) await new Promise<void>((resolve) => this.waiters.push(resolve));
    return this.frames[count - 1]!;
  }

  close(): void {
    this.ws.terminate();
  }
}

export function basic(password: string): string {
  return `Basic ${Buffer.from(`exam:${password}`).toString('base64')}`;
}

/** Posts JSON to the judge with its credential. */
export async function judgePost(room: ExamRoom, endpoint: string, body: unknown): Promise<{ status: number; data: unknown }> {
  const response = await fetch(`${room.judge.url}${endpoint}`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', Authorization: basic(room.judgePassword) },
    body: JSON.stringify(body),
  });
  const json = (await response.json()) as { data: unknown };
  return { status: response.status, data: json.data };
}

export async function agentCall(room: ExamRoom, method: string, pathAndRawQuery: string): Promise<{ status: number; data: unknown }> {
  const response = await fetch(`${room.agent.url}${pathAndRawQuery}`, { method });
  const json = (await response.json()) as { data: unknown };
  return { status: response.status, data: json.data };
}
