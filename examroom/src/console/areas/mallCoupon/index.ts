import type { ServerState } from '../../../server/state.js';
import type { ConsoleArea } from '../area.js';
import { MALL_GROUP_ID } from '../mall/index.js';
import { MALL_COUPON_DICTS } from './dicts.js';
import { MALL_COUPON_PAGES } from './menus.js';
import { mallCouponRoutes } from './routes.js';
import { MALL_COUPON_TABLES } from './tables.js';

/** The mall's coupon templates, issued coupons and spend-and-save reward activities. */
export const MALL_COUPON_AREA: ConsoleArea = {
  name: 'mallCoupon',
  pagesIn: [{ groupId: MALL_GROUP_ID, pages: MALL_COUPON_PAGES }],
  tables: MALL_COUPON_TABLES,
  routes: (state: ServerState) => mallCouponRoutes(state),
  dicts: MALL_COUPON_DICTS,
};
