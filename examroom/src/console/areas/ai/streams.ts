import type { Reply, ReplySink } from '../../../http/types.js';

// The simulated model services answer as server-sent events, one envelope {code, msg, data} per
// event, a few characters at a time. Tests script what the next streams do and how fast.

/** What one stream does besides sending its pieces. */
export type StreamScript =
  | { kind: 'normal' }
  /** The first event carries an empty piece. */
  | { kind: 'empty-first' }
  /** After `after` pieces an event with a code other than 0 (then the stream goes on). */
  | { kind: 'error-mid'; after: number; code?: number; msg: string }
  /** After `after` pieces an event whose data is not JSON (then the stream goes on). */
  | { kind: 'non-json'; after: number }
  /** No stream at all: a JSON envelope with code 401. */
  | { kind: 'unauthorised' }
  /** The connection drops after `after` pieces. */
  | { kind: 'drop'; after: number }
  /** The headers go out, then nothing more until the client gives up. */
  | { kind: 'hang' };

/** What the room saw of one stream. */
export interface StreamRecord {
  path: string;
  pieces: number;
  /** The client closed the connection before the stream ended. */
  abortedByClient: boolean;
  ended: boolean;
}

export class StreamControl {
  /** Milliseconds between pieces. */
  pieceMs = 30;
  /** Characters per piece. */
  pieceSize = 4;
  private readonly scripts: StreamScript[] = [];
  readonly records: StreamRecord[] = [];

  /** Scripts for the next streams, one each, in order; streams after them are normal. */
  queue(scripts: StreamScript[]): void {
    this.scripts.push(...scripts);
  }

  reset(): void {
    this.scripts.length = 0;
    this.records.length = 0;
    this.pieceMs = 30;
    this.pieceSize = 4;
  }

  next(): StreamScript {
    return this.scripts.shift() ?? { kind: 'normal' };
  }
}

/** Splits an answer into the pieces a stream sends. */
export function piecesOf(text: string, size: number): string[] {
  const chars = [...text];
  const pieces: string[] = [];
  for (let i = 0; i < chars.length; i += size) pieces.push(chars.slice(i, i + size).join(''));
  return pieces;
}

const event = (payload: unknown) => `data: ${typeof payload === 'string' ? payload : JSON.stringify(payload)}\n\n`;

/**
 * The reply of one stream: each piece wrapped by `dataOf` in an envelope, paced and scripted by
 * `control`; `onEnd` runs when every piece has gone out (not when the stream broke off).
 */
export function streamReply(
  control: StreamControl,
  path: string,
  pieces: string[],
  dataOf: (piece: string, index: number) => unknown,
  onEnd: () => void,
): Reply {
  const script = control.next();
  if (script.kind === 'unauthorised') return { body: { code: 401, msg: '账号未登录', data: null } };
  const record: StreamRecord = { path, pieces: 0, abortedByClient: false, ended: false };
  control.records.push(record);
  const sent = script.kind === 'empty-first' ? ['', ...pieces] : pieces;
  return {
    headers: { 'Content-Type': 'text/event-stream;charset=UTF-8', 'Cache-Control': 'no-cache' },
    stream: (sink: ReplySink) => {
      let timer: NodeJS.Timeout | undefined;
      sink.onClose((byClient) => {
        if (timer) clearTimeout(timer);
        record.abortedByClient = byClient;
      });
      if (script.kind === 'hang') return;
      let index = 0;
      const step = () => {
        if ((script.kind === 'error-mid' || script.kind === 'non-json') && index === script.after) {
          sink.write(script.kind === 'error-mid' ? event({ code: script.code ?? 500, msg: script.msg, data: null }) : event('这不是 JSON'));
        }
        if (script.kind === 'drop' && index === script.after) {
          sink.destroy();
          return;
        }
        if (index >= sent.length) {
          record.ended = true;
          onEnd();
          sink.end();
          return;
        }
        sink.write(event({ code: 0, msg: '', data: dataOf(sent[index]!, index) }));
        index += 1;
        record.pieces = index;
        timer = setTimeout(step, control.pieceMs);
      };
      timer = setTimeout(step, control.pieceMs);
    },
  };
}

const CONTROLS = new WeakMap<object, StreamControl>();

/** The stream control of one exam room (one per server state). */
export function streamControlOf(state: object): StreamControl {
  let control = CONTROLS.get(state);
  if (!control) {
    control = new StreamControl();
    CONTROLS.set(state, control);
  }
  return control;
}
