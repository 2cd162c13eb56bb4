import { HttpError, type Route } from '../../../http/types.js';
import type { ServerState } from '../../../server/state.js';
import { consoleSocketsOf } from './consoleSocket.js';

/** Control endpoints of the console sockets (below "/__control/console/socket"). */
export function infraOpsControlRoutes(state: ServerState): Route[] {
  return [
    {
      // Silent mode on or off; the answer tells the tokens of every connect so far and the open sockets.
      method: 'PUT',
      path: '/console/socket',
      handler: (ctx) => {
        const { silent } = ctx.json<{ silent?: unknown }>();
        if (silent !== undefined && typeof silent !== 'boolean') throw new HttpError(400, 'silent must be true or false');
        const hub = consoleSocketsOf(state);
        if (silent !== undefined) hub.silent = silent;
        return { body: { silent: hub.silent, tokens: hub.tokens, open: hub.openCount() } };
      },
    },
    {
      method: 'GET',
      path: '/console/socket',
      handler: () => {
        const hub = consoleSocketsOf(state);
        return { body: { silent: hub.silent, tokens: hub.tokens, open: hub.openCount() } };
      },
    },
  ];
}
