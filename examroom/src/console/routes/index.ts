import type { Route } from '../../http/types.js';
import type { ServerState } from '../../server/state.js';
import { CONSOLE_AREAS } from '../areas/index.js';
import { examAdminRoutes } from '../examAdmin/index.js';
import { fileServiceRoutes } from './files.js';
import { profileRoutes } from './profile.js';
import { signInRoutes } from './signIn.js';
import { tableRoutes } from './tables.js';

/** The console's endpoints: its own services first (exam administration included), then the generic table endpoints. */
export function consoleRoutes(state: ServerState): Route[] {
  return [
    ...signInRoutes(state), ...profileRoutes(state), ...fileServiceRoutes(state), ...examAdminRoutes(state),
    ...CONSOLE_AREAS.flatMap((area) => area.routes?.(state) ?? []),
    ...tableRoutes(state),
  ];
}
