import { hiddenPage, page } from '../../menus/build.js';
import type { ConsoleMenu } from '../../menus/build.js';
import { BPM_GROUP_ID } from '../bpm/index.js';

/** Route paths (below /bpm) of the leave example's pages; the "oa_leave" model's own form opens the create page. */
export const OA_LEAVE_CREATE_PATH = 'oa/leave/create';
export const OA_LEAVE_DETAIL_PATH = 'oa/leave/detail';

/** Starting processes, the instance and task lists and the leave example (ids 13350–13449) below 工作流程. */
export const BPM_TASK_PAGES: ConsoleMenu[] = [
  page(13350, BPM_GROUP_ID, '发起流程', 'process-instance/create', 'bpm/processInstance/create/index', 'BpmProcessInstanceCreate', 'ep:promotion', 'bpm:process-instance:query'),
  // Kept alive: the list reloads whenever it is shown again (after a start, a cancel on the detail page).
  { ...page(13351, BPM_GROUP_ID, '我的流程', 'process-instance/my', 'bpm/processInstance/index', 'BpmProcessInstanceMy', 'ep:list', 'bpm:process-instance:query'), keepAlive: true },
  page(13352, BPM_GROUP_ID, '待办任务', 'task/todo', 'bpm/task/todo/index', 'BpmTodoTask', 'ep:bell', 'bpm:task:query'),
  page(13353, BPM_GROUP_ID, '已办任务', 'task/done', 'bpm/task/done/index', 'BpmDoneTask', 'ep:finished', 'bpm:task:query'),
  page(13354, BPM_GROUP_ID, '抄送我的', 'process-instance/copy', 'bpm/copy/index', 'BpmProcessInstanceCopy', 'ep:copy-document', 'bpm:process-instance-cc:query'),
  page(13355, BPM_GROUP_ID, '流程实例', 'manager/process-instance', 'bpm/processInstance/manager/index', 'BpmProcessInstanceManager', 'ep:tickets', 'bpm:process-instance:manager-query'),
  page(13356, BPM_GROUP_ID, '流程任务', 'manager/process-tasks', 'bpm/task/manager/index', 'BpmManagerTask', 'ep:checked', 'bpm:task:manager-query'),
  hiddenPage(13357, BPM_GROUP_ID, '流程报表', 'process-instance/report', 'bpm/processInstance/report/index', 'BpmProcessInstanceReport', 'bpm:process-instance:manager-query'),
  page(13358, BPM_GROUP_ID, '请假查询', 'oa/leave', 'bpm/oa/leave/index', 'BpmOALeave', 'ep:calendar', 'bpm:oa-leave:query'),
  hiddenPage(13359, BPM_GROUP_ID, '发起 OA 请假', OA_LEAVE_CREATE_PATH, 'bpm/oa/leave/create', 'OALeaveCreate', 'bpm:oa-leave:create'),
  hiddenPage(13360, BPM_GROUP_ID, '查看 OA 请假', OA_LEAVE_DETAIL_PATH, 'bpm/oa/leave/detail', 'OALeaveDetail', 'bpm:oa-leave:query'),
];
