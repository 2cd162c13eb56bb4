import type { ConsoleArea } from '../area.js';
import { MALL_GROUP_ID } from '../mall/index.js';
import { BROWSE_HISTORY_TABLE } from './browseHistory.js';
import { ARTICLE_CATEGORY_TABLE, ARTICLE_TABLE, BANNER_TABLE } from './content.js';
import { MALL_CONTENT_DICTS } from './dicts.js';
import { kefuControlRoutes, kefuRoutes } from './kefuRoutes.js';
import { MALL_CONTENT_PAGES } from './menus.js';

/** The mall's content (article categories, articles, banners) and the customer-service chat (menu ids 17900–17999). */
export const MALL_CONTENT_AREA: ConsoleArea = {
  name: 'mallContent',
  pagesIn: [{ groupId: MALL_GROUP_ID, pages: MALL_CONTENT_PAGES }],
  tables: [() => ARTICLE_CATEGORY_TABLE, () => ARTICLE_TABLE, () => BANNER_TABLE, () => BROWSE_HISTORY_TABLE],
  routes: kefuRoutes,
  controlRoutes: kefuControlRoutes,
  dicts: MALL_CONTENT_DICTS,
};
