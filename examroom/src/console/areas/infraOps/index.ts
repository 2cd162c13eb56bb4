import type { ConsoleArea } from '../area.js';
import { INFRA_GROUP_ID } from '../infra/index.js';
import { ACCESS_LOG_TABLE, ERROR_LOG_TABLE } from './apiLogs.js';
import { consoleSocketsOf } from './consoleSocket.js';
import { infraOpsControlRoutes } from './control.js';
import { INFRA_OPS_DICTS } from './dicts.js';
import { JOB_LOG_TABLE, JOB_TABLE } from './jobs.js';
import { INFRA_OPS_MENUS, INFRA_OPS_PAGES } from './menus.js';
import { infraOpsRoutes } from './routes.js';

/** Infrastructure tools, second half: scheduled jobs and their logs, API logs, monitors and the console's WebSocket (menu ids 12500–12999). */
export const INFRA_OPS_AREA: ConsoleArea = {
  name: 'infraOps',
  menus: INFRA_OPS_MENUS,
  pagesIn: [{ groupId: INFRA_GROUP_ID, pages: INFRA_OPS_PAGES }],
  tables: [() => JOB_TABLE, () => JOB_LOG_TABLE, () => ACCESS_LOG_TABLE, () => ERROR_LOG_TABLE],
  routes: infraOpsRoutes,
  controlRoutes: infraOpsControlRoutes,
  sockets: consoleSocketsOf,
  dicts: INFRA_OPS_DICTS,
};
