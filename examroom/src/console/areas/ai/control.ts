import { HttpError, type Route } from '../../../http/types.js';
import type { ServerState } from '../../../server/state.js';
import { drawingControlOf, type DrawingScript } from './images.js';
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
    {
      // How the next drawings end (done or failed after a number of the page's polls).
      method: 'PUT',
      path: '/console/ai/drawings',
      handler: (ctx) => {
        const body = ctx.json<{ scripts?: DrawingScript[]; reset?: boolean }>();
        const control = drawingControlOf(state);
        if (body.reset) control.reset();
        for (const script of body.scripts ?? []) {
          if (script.outcome !== 'done' && script.outcome !== 'failed') throw new HttpError(400, 'outcome must be done or failed');
          if (!(Number.isInteger(script.polls) && script.polls >= 1)) throw new HttpError(400, 'polls must be a whole number >= 1');
        }
        control.queue(body.scripts ?? []);
        return { body: { queued: body.scripts?.length ?? 0 } };
      },
    },
  ];
}
