import type { ConsoleArea } from '../area.js';
import { menuTable } from './menuTable.js';
import { DICT_DATA_MENUS, SYSTEM_ACCESS_PAGES } from './menus.js';
import { ROLE_TABLE } from './roles.js';
import { systemAccessRoutes } from './routes.js';

/** Roles with their menus and data scope, the menu tree, departments' pages and the dictionaries. */
export const SYSTEM_ACCESS_AREA: ConsoleArea = {
  name: 'systemAccess',
  menus: DICT_DATA_MENUS,
  systemPages: SYSTEM_ACCESS_PAGES,
  tables: [() => ROLE_TABLE, menuTable],
  routes: systemAccessRoutes,
};
