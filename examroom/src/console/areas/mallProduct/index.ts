import type { ConsoleArea } from '../area.js';
import { MALL_GROUP_ID } from '../mall/index.js';
import { MALL_PRODUCT_DICTS } from './dicts.js';
import { MALL_PRODUCT_PAGES } from './menus.js';
import { mallProductRoutes } from './routes.js';
import { MALL_PRODUCT_TABLES } from './tables.js';

/** 商品中心 of the mall: brands, the category tree, properties and values, comments and the products with their SKUs. */
export const MALL_PRODUCT_AREA: ConsoleArea = {
  name: 'mallProduct',
  pagesIn: [{ groupId: MALL_GROUP_ID, pages: MALL_PRODUCT_PAGES }],
  tables: MALL_PRODUCT_TABLES,
  routes: mallProductRoutes,
  dicts: MALL_PRODUCT_DICTS,
};
