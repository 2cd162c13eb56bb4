import type { ConsoleArea } from '../area.js';
import { PAY_DICTS } from './dicts.js';
import { PAY_MENUS } from './menus.js';
import { payControlRoutes, payRoutes } from './routes.js';
import { PAY_TABLES } from './tables.js';

/** 支付管理: apps and channels, the cashier and demo pages, payment records and wallets. */
export const PAY_AREA: ConsoleArea = {
  name: 'pay',
  menus: PAY_MENUS,
  tables: PAY_TABLES,
  routes: payRoutes,
  controlRoutes: payControlRoutes,
  dicts: PAY_DICTS,
};
