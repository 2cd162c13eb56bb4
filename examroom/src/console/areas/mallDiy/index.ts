import type { ConsoleArea } from '../area.js';
import { MALL_GROUP_ID } from '../mall/index.js';
import { MALL_DIY_PAGES } from './menus.js';
import { mallDiyRoutes } from './routes.js';
import { storefrontRoutes } from './storefront.js';
import { DIY_PAGE_TABLE, DIY_TEMPLATE_TABLE } from './tables.js';

/** The storefront's decoration templates and pages (menu ids 17950–17999 inside 商城管理) and a stand-in storefront. */
export const MALL_DIY_AREA: ConsoleArea = {
  name: 'mallDiy',
  pagesIn: [{ groupId: MALL_GROUP_ID, pages: MALL_DIY_PAGES }],
  tables: [() => DIY_TEMPLATE_TABLE, () => DIY_PAGE_TABLE],
  routes: (state) => [...mallDiyRoutes(state), ...storefrontRoutes(state)],
};
