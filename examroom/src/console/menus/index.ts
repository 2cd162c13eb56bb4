import type { MenuNode } from '../../data/types.js';
import { hasPermission } from '../accounts.js';
import type { ServerState } from '../../server/state.js';
import { CONSOLE_AREAS } from '../areas/index.js';
import { MENU_PREFIX, menuTreeOf } from '../areas/systemAccess/menuRows.js';
import { declareConsoleMenus } from '../areas/systemAccess/menuTable.js';
import { type ConsoleMenu, group, page } from './build.js';

export type { ConsoleMenu } from './build.js';

/**
 * The console's menu tree: each page names its component below src/views and its route name.
 * Every area of the console keeps its groups in a file of its own beside this one (ids in a
 * range of its own) and adds them here. Route paths are the group's path and the page's.
 */
export const CONSOLE_MENUS: ConsoleMenu[] = withSharedGroupPages([
  group(1, '系统管理', '/system', 'ep:tools', [
    page(104, 1, '岗位管理', 'post', 'system/post/index', 'SystemPost', 'ep:postcard', 'system:post:query'),
    ...CONSOLE_AREAS.flatMap((area) => area.systemPages ?? []),
  ]),
  group(2, '仪表盘', '/dashboard', 'ep:odometer', [
    page(201, 2, '工作台', 'workplace', 'Home/Index', 'Home', 'ep:monitor'),
    page(202, 2, '分析页', 'analysis', 'Home/Index2', 'Home2', 'ep:data-analysis'),
  ]),
  group(3, '登录页', '/sign-in', 'ep:user', [
    page(301, 3, '控制台登录', 'login', 'Login old/Login', 'Login', 'ep:key'),
    page(302, 3, '社交登录', 'social-login', 'Login old/SocialLogin', 'SocialLogin', 'ep:connection'),
    // The sign-in page again, under the name its OAuth2 authorisation form answers to.
    page(303, 3, '授权登录', 'sso', 'Login old/Login', 'SSOLogin', 'ep:key'),
  ]),
  group(4, '异常页', '/exception', 'ep:warning', [
    page(401, 4, '403', '403', 'exception/403', 'Exception403', 'ep:lock'),
    page(402, 4, '404', '404', 'exception/404', 'Exception404', 'ep:question-filled'),
  ]),
  group(5, '报表管理', '/report', 'ep:histogram', [
    page(501, 5, '大屏设计器', 'goview', 'report/goview/index', 'GoView', 'ep:data-board'),
    page(502, 5, '报表设计器', 'jmreport', 'report/jmreport/index', 'JimuReport', 'ep:document'),
  ]),
  group(6, '考试管理', '/task', 'ep:tickets', [
    page(601, 6, '正式考试任务', 'exam', 'task/exam/index', 'TaskExam', 'ep:edit-pen', 'exam:task:query'),
    page(602, 6, '高考模式任务', 'collegeexam', 'task/collegeexam/index', 'TaskCollegeExam', 'ep:reading', 'exam:task:query'),
    page(603, 6, '练习任务', 'trans', 'task/trans/index', 'TaskTrans', 'ep:notebook', 'exam:task:query'),
  ]),
  group(7, '题库管理', '/paper', 'ep:collection', [
    page(701, 7, '试题管理', 'question', 'paper/question/index', 'PaperQuestion', 'ep:document-copy', 'exam:question:query'),
  ]),
  ...CONSOLE_AREAS.flatMap((area) => area.menus ?? []),
]);

/** Adds the pages areas place in a group another area owns; a group that does not exist is a wiring fault. */
function withSharedGroupPages(groups: ConsoleMenu[]): ConsoleMenu[] {
  for (const area of CONSOLE_AREAS) {
    for (const { groupId, pages } of area.pagesIn ?? []) {
      const target = findGroup(groups, groupId);
      if (!target) throw new Error(`console area ${area.name} adds pages to menu group ${groupId}, which no area declares`);
      target.children = [...(target.children ?? []), ...pages];
    }
  }
  return groups;
}

/** The group `id` at any depth (an area may fill a sub-group of another's top-level group). */
function findGroup(menus: readonly ConsoleMenu[], id: number): ConsoleMenu | undefined {
  for (const menu of menus) {
    if (menu.id === id && menu.children) return menu;
    const inner = menu.children && findGroup(menu.children, id);
    if (inner) return inner;
  }
  return undefined;
}

declareConsoleMenus(CONSOLE_MENUS);

/** The menu tree as the console's menu table now holds it (edited on the menu page), seeded from CONSOLE_MENUS. */
export function liveMenus(state: ServerState): ConsoleMenu[] {
  const table = state.console.table(MENU_PREFIX);
  return table ? menuTreeOf(table.all()) : CONSOLE_MENUS;
}

/** The menu tree a user sees: pages they may open, groups that keep at least one page. */
export function menusFor(permissions: readonly string[], menus: readonly ConsoleMenu[] = CONSOLE_MENUS): MenuNode[] {
  const out: MenuNode[] = [];
  for (const { requires, children, ...node } of menus) {
    if (requires && !hasPermission(permissions, requires)) continue;
    if (children) {
      const kept = menusFor(permissions, children);
      if (kept.length === 0) continue;
      out.push({ ...node, children: kept });
    } else {
      out.push({ ...node });
    }
  }
  return out;
}
