import http, { type IncomingMessage, type ServerResponse } from 'node:http';
import type { Socket } from 'node:net';
import type { Duplex } from 'node:stream';
import { entryToJson, RequestLog } from '../control/log.js';
import { FaultBook, FaultError, type FaultRule } from '../control/faults.js';
import { corsHeaders, preflight, type CorsPolicy } from './cors.js';
import { HttpError, type ErrorReplier, type Handler, type Reply, type ReplySink, type RequestContext, type Route } from './types.js';

export const LOOPBACK = '127.0.0.1';
export const CONTROL_PREFIX = '/__control';
const BODY_LIMIT = 512 * 1024 * 1024;

export interface DoubleOptions {
  name: string;
  port: number;
  cors: CorsPolicy;
  routes: Route[];
  errorReply: ErrorReplier;
  /** Runs before routing (after faults); a reply ends the request there (authentication). */
  guard?: (ctx: RequestContext) => Reply | undefined;
  /** Control routes of this double, below the control prefix. */
  controlRoutes?: Route[];
  /** WebSocket upgrades; the request is already logged. */
  upgrade?: (req: IncomingMessage, socket: Duplex, head: Buffer) => void;
}

/**
 * One loopback HTTP server with the behaviour every double shares: request log, CORS for the
 * app's origin, scripted faults, a control API under "/__control" and refusing connections.
 */
export class HttpDouble {
  readonly log = new RequestLog();
  readonly faults = new FaultBook();
  private readonly server: http.Server;
  private readonly sockets = new Set<Socket>();
  private readonly hanging = new Set<ServerResponse>();
  private boundPort = 0;
  private listening = false;
  private refuseTimer: NodeJS.Timeout | undefined;

  constructor(private readonly options: DoubleOptions) {
    this.server = http.createServer((req, res) => {
      void this.handle(req, res);
    });
    this.server.on('connection', (socket) => {
      this.sockets.add(socket);
      socket.on('close', () => this.sockets.delete(socket));
    });
    this.server.on('upgrade', (req: IncomingMessage, socket: Duplex, head: Buffer) => {
      const url = splitUrl(req.url ?? '/');
      this.log.add({
        method: req.method ?? 'GET',
        path: url.path,
        rawQuery: url.rawQuery,
        headers: req.headers,
        body: Buffer.alloc(0),
        upgrade: true,
      });
      if (this.options.upgrade) this.options.upgrade(req, socket, head);
      else socket.destroy();
    });
  }

  get name(): string {
    return this.options.name;
  }

  get port(): number {
    return this.boundPort;
  }

  get url(): string {
    return `http://${LOOPBACK}:${this.boundPort}`;
  }

  async start(): Promise<void> {
    await this.listen(this.options.port);
  }

  private listen(port: number): Promise<void> {
    return new Promise((resolve, reject) => {
      const onError = (error: Error) => {
        this.server.off('listening', onListening);
        reject(new Error(`${this.options.name}: cannot listen on ${LOOPBACK}:${port}: ${error.message}`));
      };
      const onListening = () => {
        this.server.off('error', onError);
        const address = this.server.address();
        this.boundPort = typeof address === 'object' && address ? address.port : port;
        this.listening = true;
        resolve();
      };
      this.server.once('error', onError);
      this.server.once('listening', onListening);
      this.server.listen(port, LOOPBACK);
    });
  }

  /** Stops listening and drops every open connection: new connections are refused. */
  async refuseConnections(): Promise<void> {
    if (!this.listening) return;
    this.listening = false;
    const closed = new Promise<void>((resolve) => this.server.close(() => resolve()));
    this.dropConnections();
    await closed;
  }

  /** Listens again on the same port after `refuseConnections`. */
  async acceptConnections(): Promise<void> {
    if (this.refuseTimer) clearTimeout(this.refuseTimer);
    this.refuseTimer = undefined;
    if (this.listening) return;
    await this.listen(this.boundPort);
  }

  async stop(): Promise<void> {
    if (this.refuseTimer) clearTimeout(this.refuseTimer);
    await this.refuseConnections();
  }

  private dropConnections(): void {
    for (const res of this.hanging) res.destroy();
    this.hanging.clear();
    for (const socket of this.sockets) socket.destroy();
    this.sockets.clear();
  }

  private async handle(req: IncomingMessage, res: ServerResponse): Promise<void> {
    const method = (req.method ?? 'GET').toUpperCase();
    const { path, rawQuery } = splitUrl(req.url ?? '/');
    let body: Buffer;
    try {
      body = await readBody(req);
    } catch (error) {
      this.send(req, res, { status: 413, body: { error: (error as Error).message } });
      return;
    }
    const ctx = makeContext(method, path, rawQuery, req, body);
    try {
      if (path === CONTROL_PREFIX || path.startsWith(`${CONTROL_PREFIX}/`)) {
        this.send(req, res, await this.handleControl(ctx, path.slice(CONTROL_PREFIX.length) || '/'));
        return;
      }
      this.log.add({ method, path, rawQuery, headers: req.headers, body });
      if (method === 'OPTIONS') {
        this.send(req, res, preflight(this.options.cors, req));
        return;
      }
      const fault = this.faults.take(method, path);
      if (fault) {
        switch (fault.kind) {
          case 'hang':
            this.hanging.add(res);
            res.on('close', () => this.hanging.delete(res));
            return;
          case 'reset':
            req.socket.destroy();
            return;
          case 'status':
            this.send(
              req,
              res,
              fault.body !== undefined
                ? { status: fault.status, body: fault.body }
                : { ...this.options.errorReply(new HttpError(fault.status, `injected HTTP ${fault.status}`)), status: fault.status },
            );
            return;
          case 'envelope':
            this.send(req, res, this.options.errorReply(new HttpError(200, fault.msg ?? `injected code ${fault.code}`, fault.code)));
            return;
          case 'delay':
            await new Promise((resolve) => setTimeout(resolve, fault.ms));
            if (res.destroyed) return;
            break;
        }
      }
      const guarded = this.options.guard?.(ctx);
      if (guarded) {
        this.send(req, res, guarded);
        return;
      }
      const found = findRoute(this.options.routes, method, path);
      if (!found) {
        this.send(req, res, this.options.errorReply(new HttpError(404, `no such endpoint: ${method} ${path}`)));
        return;
      }
      this.send(req, res, await found.handler({ ...ctx, params: found.params }));
    } catch (error) {
      this.send(req, res, this.errorToReply(error));
    }
  }

  private errorToReply(error: unknown): Reply {
    if (error instanceof HttpError) return this.options.errorReply(error);
    if (error instanceof FaultError) return this.options.errorReply(new HttpError(400, error.message));
    const message = error instanceof Error ? error.message : String(error);
    return this.options.errorReply(new HttpError(500, `${this.options.name}: ${message}`));
  }

  private async handleControl(ctx: RequestContext, sub: string): Promise<Reply> {
    const { method } = ctx;
    if (sub === '/log' && method === 'GET') {
      const since = Number(ctx.query('since') ?? 0);
      return { body: this.log.all().filter((e) => e.seq > since).map(entryToJson) };
    }
    if (sub === '/log' && method === 'DELETE') {
      this.log.clear();
      return { body: { ok: true } };
    }
    if (sub === '/faults' && method === 'POST') {
      return { body: { id: this.faults.add(ctx.json<FaultRule>()) } };
    }
    if (sub === '/faults' && method === 'GET') return { body: this.faults.list() };
    if (sub === '/faults' && method === 'DELETE') {
      this.faults.clear();
      return { body: { ok: true } };
    }
    if (sub === '/refuse' && method === 'POST') {
      // Over HTTP the refusal must end by itself, or the control API could never be reached again.
      const ms = Number(ctx.json<{ ms?: number }>().ms ?? 5000);
      if (!(ms > 0 && ms <= 600_000)) throw new HttpError(400, `refuse needs 0 < ms <= 600000, got ${ms}`);
      return {
        body: { ok: true, ms },
        afterSend: () => {
          void this.refuseConnections().then(() => {
            this.refuseTimer = setTimeout(() => void this.acceptConnections(), ms);
          });
        },
      };
    }
    const found = findRoute(this.options.controlRoutes ?? [], method, sub);
    if (!found) throw new HttpError(404, `no such control endpoint: ${method} ${sub}`);
    return found.handler({ ...ctx, params: found.params });
  }

  private send(req: IncomingMessage, res: ServerResponse, reply: Reply): void {
    if (res.headersSent || res.destroyed) return;
    const headers: Record<string, string> = { ...corsHeaders(this.options.cors, req), ...reply.headers };
    let payload: Buffer | string | undefined;
    if (reply.body === undefined || reply.body === null) {
      payload = undefined;
    } else if (Buffer.isBuffer(reply.body)) {
      payload = reply.body;
      headers['Content-Type'] ??= 'application/octet-stream';
    } else if (typeof reply.body === 'string') {
      payload = reply.body;
      headers['Content-Type'] ??= 'text/plain; charset=utf-8';
    } else {
      payload = JSON.stringify(reply.body);
      headers['Content-Type'] ??= 'application/json; charset=utf-8';
    }
    res.writeHead(reply.status ?? 200, headers);
    if (reply.afterSend) res.once('finish', reply.afterSend);
    if (reply.stream) {
      streamTo(res, reply.stream);
      return;
    }
    res.end(payload);
  }
}

/** Hands a streamed reply its sink; the body is flushed piece by piece. */
function streamTo(res: ServerResponse, stream: NonNullable<Reply['stream']>): void {
  res.flushHeaders();
  let ended = false;
  const sink: ReplySink = {
    write: (chunk) => {
      if (!ended && !res.destroyed) res.write(chunk);
    },
    end: () => {
      if (ended) return;
      ended = true;
      res.end();
    },
    destroy: () => {
      ended = true;
      // Closed mid-body (no last chunk): the client sees the reply cut off, after every byte
      // written so far. A reset instead could make the client's side discard bytes it had not read.
      if (res.socket) res.socket.end();
      else res.destroy();
    },
    onClose: (listener) => res.once('close', () => listener(!ended)),
  };
  stream(sink);
}

function splitUrl(url: string): { path: string; rawQuery: string } {
  const q = url.indexOf('?');
  const rawPath = q < 0 ? url : url.slice(0, q);
  let path = rawPath;
  try {
    path = decodeURIComponent(rawPath);
  } catch {
    path = rawPath;
  }
  return { path, rawQuery: q < 0 ? '' : url.slice(q + 1) };
}

function readBody(req: IncomingMessage): Promise<Buffer> {
  return new Promise((resolve, reject) => {
    const chunks: Buffer[] = [];
    let size = 0;
    req.on('data', (chunk: Buffer) => {
      size += chunk.length;
      if (size > BODY_LIMIT) {
        reject(new Error(`body larger than ${BODY_LIMIT} bytes`));
        req.destroy();
        return;
      }
      chunks.push(chunk);
    });
    req.on('end', () => resolve(Buffer.concat(chunks)));
    req.on('error', reject);
  });
}

function makeContext(method: string, path: string, rawQuery: string, req: IncomingMessage, body: Buffer): RequestContext {
  const search = new URLSearchParams(rawQuery);
  return {
    method,
    path,
    rawQuery,
    headers: req.headers,
    body,
    params: [],
    query: (name) => search.get(name) ?? undefined,
    queryAll: (name) => search.getAll(name),
    json<T>(): T {
      try {
        return JSON.parse(body.toString('utf8')) as T;
      } catch {
        throw new HttpError(400, 'request body is not valid JSON', 400);
      }
    },
  };
}

function findRoute(routes: Route[], method: string, path: string): { handler: Handler; params: string[] } | undefined {
  for (const route of routes) {
    if (route.method !== method) continue;
    if (typeof route.path === 'string') {
      if (route.path === path) return { handler: route.handler, params: [] };
    } else {
      const match = route.path.exec(path);
      if (match) return { handler: route.handler, params: match.slice(1) };
    }
  }
  return undefined;
}
