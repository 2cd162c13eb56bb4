import type { Route } from '../../http/types.js';
import type { ServerState } from '../../server/state.js';
import { paperRoutes } from './papers.js';
import { paramRoutes } from './params.js';
import { personRoutes } from './persons.js';
import { questionRoutes } from './questionRoutes.js';
import { schemeRoutes } from './schemes.js';
import { sessionRoutes } from './sessions.js';
import { taskRoutes } from './taskRoutes.js';

/** Endpoints of the exam administration pages (tasks, the task wizard's steps with the candidates, question bank). */
export function examAdminRoutes(state: ServerState): Route[] {
  return [...taskRoutes(state), ...schemeRoutes(state), ...paperRoutes(state), ...paramRoutes(state), ...sessionRoutes(state), ...personRoutes(state), ...questionRoutes(state)];
}
