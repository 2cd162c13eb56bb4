import type { ConsoleArea } from '../area.js';
import { MEMBER_DICTS } from './dicts.js';
import { MEMBER_MENUS } from './menus.js';
import { memberAreaRoutes } from './routes.js';
import { MEMBER_TABLES } from './tables.js';

/** 会员中心: members and their adjustments, levels, groups, tags, points, sign-in and the member settings. */
export const MEMBER_AREA: ConsoleArea = {
  name: 'member',
  menus: MEMBER_MENUS,
  tables: MEMBER_TABLES,
  routes: memberAreaRoutes,
  dicts: MEMBER_DICTS,
};
