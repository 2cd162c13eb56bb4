import type { ConsoleArea } from '../area.js';
import { BPM_GROUP_ID } from '../bpm/index.js';
import { LEAVE_TABLE, leaveRoutes } from './leave.js';
import { BPM_TASK_PAGES } from './menus.js';

/** Starting processes, the instance and task lists, and the leave example's requests. */
export const BPM_TASKS_AREA: ConsoleArea = {
  name: 'bpmTasks',
  pagesIn: [{ groupId: BPM_GROUP_ID, pages: BPM_TASK_PAGES }],
  tables: [() => LEAVE_TABLE],
  routes: leaveRoutes,
};
