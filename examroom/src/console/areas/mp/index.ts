import type { ConsoleArea } from '../area.js';
import { MP_DICTS } from './dicts.js';
import { MP_MENUS } from './menus.js';
import { mpRoutes } from './routes.js';
import { MP_TABLES } from './tables.js';

/** 公众号管理: official accounts, followers, tags, messages, replies, menus, materials and drafts. */
export const MP_AREA: ConsoleArea = {
  name: 'mp',
  menus: MP_MENUS,
  tables: MP_TABLES,
  routes: mpRoutes,
  dicts: MP_DICTS,
};
