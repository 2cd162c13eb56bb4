import { hiddenPage, page } from '../../menus/build.js';
import type { ConsoleMenu } from '../../menus/build.js';
import { BPM_GROUP_ID } from '../bpm/index.js';

/** The workflow library's pages (ids 13001–13299) below 工作流程; the form designer is reached from the form list. */
export const BPM_LIBRARY_PAGES: ConsoleMenu[] = [
  page(13001, BPM_GROUP_ID, '流程分类', 'manager/category', 'bpm/category/index', 'BpmCategory', 'ep:collection-tag', 'bpm:category:query'),
  page(13002, BPM_GROUP_ID, '用户分组', 'manager/user-group', 'bpm/group/index', 'BpmUserGroup', 'ep:user', 'bpm:user-group:query'),
  page(13003, BPM_GROUP_ID, '流程表达式', 'manager/process-expression', 'bpm/processExpression/index', 'BpmProcessExpression', 'ep:coordinate', 'bpm:process-expression:query'),
  page(13004, BPM_GROUP_ID, '流程监听器', 'manager/process-listener', 'bpm/processListener/index', 'BpmProcessListener', 'ep:headset', 'bpm:process-listener:query'),
  page(13005, BPM_GROUP_ID, '流程表单', 'manager/form', 'bpm/form/index', 'BpmForm', 'ep:document', 'bpm:form:query'),
  hiddenPage(13006, BPM_GROUP_ID, '设计流程表单', 'manager/form/edit', 'bpm/form/editor/index', 'BpmFormEditor', 'bpm:form:query'),
];
