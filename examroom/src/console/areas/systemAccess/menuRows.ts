import type { ConsoleMenu } from '../../menus/build.js';
import type { Row } from '../../types.js';

/** `SYSTEM_MENU_TYPE`: directories and pages become routes, buttons only carry a permission. */
export const MENU_TYPE = { dir: 1, page: 2, button: 3 } as const;
export const MENU_PREFIX = '/system/menu';

export type MenuSeed = Omit<Row, 'id'> & { id: number };

/** A button row: no route, only the permission a role is given through it. */
export function menuButton(id: number, parentId: number, name: string, permission: string, sort: number): MenuSeed {
  return {
    id, parentId, name, type: MENU_TYPE.button, sort, path: '', icon: '', component: '', componentName: '', permission,
    status: 0, visible: true, keepAlive: false, alwaysShow: true,
  };
}

/** The declared menu tree as rows of the menu table, each sorted by its place among its siblings. */
export function menuRowsOf(menus: readonly ConsoleMenu[]): MenuSeed[] {
  const rows: MenuSeed[] = [];
  menus.forEach((menu, index) => {
    const isDir = menu.children !== undefined || !menu.component;
    rows.push({
      id: menu.id,
      parentId: menu.parentId,
      name: menu.name,
      type: isDir ? MENU_TYPE.dir : MENU_TYPE.page,
      sort: index + 1,
      path: menu.path,
      icon: menu.icon,
      component: menu.component ?? '',
      componentName: menu.componentName ?? '',
      permission: menu.requires ?? '',
      status: 0,
      visible: menu.visible,
      keepAlive: menu.keepAlive,
      alwaysShow: menu.alwaysShow,
    });
    if (menu.children) rows.push(...menuRowsOf(menu.children));
  });
  return rows;
}

const bySort = (a: Row, b: Row) => Number(a.sort ?? 0) - Number(b.sort ?? 0) || a.id - b.id;

/** The menu tree that sign-in hands out: enabled directories and pages of the table, by sort. */
export function menuTreeOf(rows: readonly Row[], parentId = 0): ConsoleMenu[] {
  return rows
    .filter((row) => Number(row.parentId) === parentId && Number(row.type) !== MENU_TYPE.button && String(row.status) === '0')
    .sort(bySort)
    .map((row) => {
      const isDir = Number(row.type) === MENU_TYPE.dir;
      const text = (field: string) => (row[field] === null || row[field] === undefined ? '' : String(row[field]));
      const menu: ConsoleMenu = {
        id: row.id,
        parentId,
        name: text('name'),
        path: text('path'),
        component: isDir ? null : text('component') || null,
        componentName: isDir ? null : text('componentName') || null,
        icon: text('icon'),
        visible: row.visible !== false,
        keepAlive: row.keepAlive === true,
        alwaysShow: row.alwaysShow !== false,
      };
      if (!isDir && text('permission')) menu.requires = text('permission');
      if (isDir) menu.children = menuTreeOf(rows, row.id);
      return menu;
    });
}
