import type { ConsoleArea } from '../area.js';
import { MALL_GROUP_ID } from '../mall/index.js';
import { MALL_ACTIVITY_DICTS } from './dicts.js';
import { MALL_ACTIVITY_PAGES } from './menus.js';
import { mallActivityRoutes } from './routes.js';
import { MALL_ACTIVITY_TABLES } from './tables.js';

/** Promotion activities of the mall: flash sales with their time slots, group buys, bargains, the points mall and discounts. */
export const MALL_ACTIVITY_AREA: ConsoleArea = {
  name: 'mallActivity',
  pagesIn: [{ groupId: MALL_GROUP_ID, pages: MALL_ACTIVITY_PAGES }],
  tables: MALL_ACTIVITY_TABLES,
  routes: mallActivityRoutes,
  dicts: MALL_ACTIVITY_DICTS,
};
