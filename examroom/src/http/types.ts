import type { IncomingHttpHeaders } from 'node:http';

/** One request as a handler sees it: the body is read in full before routing. */
export interface RequestContext {
  readonly method: string;
  readonly path: string;
  /** The query exactly as sent, without the leading "?". */
  readonly rawQuery: string;
  readonly headers: IncomingHttpHeaders;
  readonly body: Buffer;
  /** The first value of a query parameter, decoded the usual way (application/x-www-form-urlencoded). */
  query(name: string): string | undefined;
  queryAll(name: string): string[];
  /** The body parsed as JSON; a body that is not JSON fails the request with 400. */
  json<T = unknown>(): T;
  /** Values captured by a pattern route. */
  readonly params: readonly string[];
}

export interface Reply {
  status?: number;
  headers?: Record<string, string>;
  /** An object is sent as JSON, a text as plain text, bytes as they are. */
  body?: unknown;
  /** Runs once the reply has been handed to the connection. */
  afterSend?: () => void;
  /** A reply written piece by piece (server-sent events): the headers go first, then the body as `stream` writes it. */
  stream?: (sink: ReplySink) => void;
}

/** Where a streamed reply writes its body. */
export interface ReplySink {
  write(chunk: string): void;
  /** Ends the reply normally. */
  end(): void;
  /** Drops the connection mid-reply, as a failing network would. */
  destroy(): void;
  /** Runs once when the connection closes, by either side; `byClient` when the client went away first. */
  onClose(listener: (byClient: boolean) => void): void;
}

export type Handler = (ctx: RequestContext) => Promise<Reply> | Reply;

export interface Route {
  method: string;
  path: string | RegExp;
  handler: Handler;
}

/** A failure that a handler raises on purpose; the double turns it into its own error reply. */
export class HttpError extends Error {
  constructor(
    readonly status: number,
    message: string,
    /** Envelope code for the exam server's replies (sent with HTTP 200); absent: use `status`. */
    readonly envelopeCode?: number,
    readonly data: unknown = null,
  ) {
    super(message);
    this.name = 'HttpError';
  }
}

/** Builds the reply a double sends for an error: each double has its own reply shape. */
export type ErrorReplier = (error: HttpError) => Reply;
