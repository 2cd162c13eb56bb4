import { group, page } from '../../menus/build.js';
import type { ConsoleMenu } from '../../menus/build.js';
import { MALL_GROUP_ID } from '../mall/index.js';

const STATISTICS_GROUP_ID = 17610;

/** 商城首页 first in the mall's group, then the statistics pages (menu ids 17600–17699). */
export const MALL_STATS_PAGES: ConsoleMenu[] = [
  page(17600, MALL_GROUP_ID, '商城首页', 'home', 'mall/home/index', 'MallHome', 'ep:home-filled', 'statistics:trade:query'),
  group(STATISTICS_GROUP_ID, '统计中心', 'statistics', 'ep:data-line', [
    page(17611, STATISTICS_GROUP_ID, '会员统计', 'member', 'mall/statistics/member/index', 'MemberStatistics', 'ep:avatar', 'statistics:member:query'),
    page(17612, STATISTICS_GROUP_ID, '商品统计', 'product', 'mall/statistics/product/index', 'ProductStatistics', 'fa:product-hunt', 'statistics:product:query'),
    page(17613, STATISTICS_GROUP_ID, '交易统计', 'trade', 'mall/statistics/trade/index', 'TradeStatistics', 'fa-solid:credit-card', 'statistics:trade:query'),
  ], MALL_GROUP_ID),
];
