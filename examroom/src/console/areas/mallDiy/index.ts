import type { ConsoleArea } from '../area.js';
import { mallDiyRoutes } from './routes.js';
import { DIY_PAGE_TABLE, DIY_TEMPLATE_TABLE } from './tables.js';

/**
 * The storefront's decoration templates and pages (menu ids 17950–17999 inside 商城管理, kept for
 * the decoration pages).
 */
export const MALL_DIY_AREA: ConsoleArea = {
  name: 'mallDiy',
  tables: [() => DIY_TEMPLATE_TABLE, () => DIY_PAGE_TABLE],
  routes: mallDiyRoutes,
};
