import type { ConsoleArea } from '../area.js';
import { MALL_GROUP_ID } from '../mall/index.js';
import { MALL_STATS_PAGES } from './menus.js';
import { mallStatsRoutes } from './routes.js';

/** The mall home and the member, product and trade statistics, computed from the mall's and members' tables. */
export const MALL_STATS_AREA: ConsoleArea = {
  name: 'mallStats',
  pagesIn: [{ groupId: MALL_GROUP_ID, pages: MALL_STATS_PAGES }],
  routes: mallStatsRoutes,
};
