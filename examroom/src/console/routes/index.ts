import type { Route } from '../../http/types.js';
import type { ServerState } from '../../server/state.js';
import { tableRoutes } from './tables.js';

/** The console's endpoints: its own services first, then the generic table endpoints. */
export function consoleRoutes(state: ServerState): Route[] {
  return [...tableRoutes(state)];
}
