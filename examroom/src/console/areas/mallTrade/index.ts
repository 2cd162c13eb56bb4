import type { ConsoleArea } from '../area.js';
import { MALL_GROUP_ID } from '../mall/index.js';
import { MALL_TRADE_DICTS } from './dicts.js';
import { MALL_TRADE_PAGES } from './menus.js';
import { mallTradeRoutes } from './routes.js';
import { MALL_TRADE_TABLES } from './tables.js';

/** The mall's trade: orders with their items and logs, pick-up verification and after-sales. */
export const MALL_TRADE_AREA: ConsoleArea = {
  name: 'mallTrade',
  pagesIn: [{ groupId: MALL_GROUP_ID, pages: MALL_TRADE_PAGES }],
  tables: MALL_TRADE_TABLES,
  routes: mallTradeRoutes,
  dicts: MALL_TRADE_DICTS,
};
