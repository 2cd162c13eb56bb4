import { group } from '../../menus/build.js';
import type { ConsoleArea } from '../area.js';

/** The mall's top-level menu group; the mall's areas (catalogue, trade, statistics, …) add their pages to it. */
export const MALL_GROUP_ID = 17000;

/** 商城管理: only the group; each mall area places its pages in it (`pagesIn`). */
export const MALL_AREA: ConsoleArea = {
  name: 'mall',
  menus: [group(MALL_GROUP_ID, '商城管理', '/mall', 'ep:shop', [])],
};
