import type { ServerState } from '../../../server/state.js';
import type { ConsoleArea } from '../area.js';
import { MALL_GROUP_ID } from '../mall/index.js';
import { brokerageRoutes } from './brokerageRoutes.js';
import { configRoutes } from './configRoutes.js';
import { deliveryRoutes } from './deliveryRoutes.js';
import { MALL_DELIVERY_DICTS } from './dicts.js';
import { mapPickerRoutes } from './mapPicker.js';
import { MALL_DELIVERY_PAGES } from './menus.js';
import { MALL_DELIVERY_TABLES } from './tables.js';

/** The mall's delivery (express companies, freight templates, pick-up stores), brokerage and trade settings. */
export const MALL_DELIVERY_AREA: ConsoleArea = {
  name: 'mallDelivery',
  pagesIn: [{ groupId: MALL_GROUP_ID, pages: MALL_DELIVERY_PAGES }],
  tables: MALL_DELIVERY_TABLES,
  routes: (state: ServerState) => [...deliveryRoutes(state), ...brokerageRoutes(state), ...configRoutes(state), ...mapPickerRoutes()],
  dicts: MALL_DELIVERY_DICTS,
};
