import { menuButton, type MenuSeed } from '../areas/systemAccess/menuRows.js';
import { TASK_RIGHTS } from './access.js';

const FORMAL_TASKS_PAGE = 601;

/** The task pages' buttons, so that a role made in the console can be given the right to set up exams. */
export const EXAM_TASK_BUTTONS: MenuSeed[] = [
  menuButton(611, FORMAL_TASKS_PAGE, '任务新增', TASK_RIGHTS.create, 1),
  menuButton(612, FORMAL_TASKS_PAGE, '任务修改', TASK_RIGHTS.update, 2),
  menuButton(613, FORMAL_TASKS_PAGE, '任务删除', TASK_RIGHTS.delete, 3),
];
