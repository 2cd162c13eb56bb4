import type { Route } from '../../http/types.js';
import type { ServerState } from '../../server/state.js';
import { questionRoutes } from './questionRoutes.js';
import { taskRoutes } from './taskRoutes.js';

/** Endpoints of the exam administration pages (tasks, question bank). */
export function examAdminRoutes(state: ServerState): Route[] {
  return [...taskRoutes(state), ...questionRoutes(state)];
}
