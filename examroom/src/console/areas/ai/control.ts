import { HttpError, type Route } from '../../../http/types.js';
import type { ServerState } from '../../../server/state.js';
import { streamControlOf, type StreamScript } from './streams.js';
import { AI_PREFIXES } from './tables.js';

/** Control endpoints of the AI area (below "/__control/console/ai"). */
export function aiControlRoutes(state: ServerState): Route[] {
  return [
    {
      // Records of the lists that only users' own pages fill (conversations, pictures, …), made as the server would.
      method: 'POST',
      path: '/console/ai/records',
      handler: (ctx) => {
        const { prefix, record } = ctx.json<{ prefix?: string; record?: Record<string, unknown> }>();
        if (!prefix || !AI_PREFIXES.includes(prefix)) throw new HttpError(400, `prefix must be one of ${AI_PREFIXES.join(', ')}`);
        const table = state.console.table(prefix);
        if (!table) throw new HttpError(404, `no table ${prefix}`);
        return { body: { id: table.create(record ?? {}) } };
      },
    },
    {
      // The pace and the scripts of the next streams; GET tells what the room saw of each stream.
      method: 'PUT',
      path: '/console/ai/streams',
      handler: (ctx) => {
        const body = ctx.json<{ pieceMs?: number; pieceSize?: number; scripts?: StreamScript[]; reset?: boolean }>();
        const control = streamControlOf(state);
        if (body.reset) control.reset();
        if (body.pieceMs !== undefined) {
          if (!(Number.isInteger(body.pieceMs) && body.pieceMs >= 0 && body.pieceMs <= 60_000)) throw new HttpError(400, 'pieceMs must be 0..60000');
          control.pieceMs = body.pieceMs;
        }
        if (body.pieceSize !== undefined) {
          if (!(Number.isInteger(body.pieceSize) && body.pieceSize >= 1)) throw new HttpError(400, 'pieceSize must be a whole number >= 1');
          control.pieceSize = body.pieceSize;
        }
        if (body.scripts) control.queue(body.scripts);
        return { body: { pieceMs: control.pieceMs, pieceSize: control.pieceSize } };
      },
    },
    { method: 'GET', path: '/console/ai/streams', handler: () => ({ body: streamControlOf(state).records }) },
  ];
}
