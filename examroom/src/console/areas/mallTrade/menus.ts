import { hiddenPage, page } from '../../menus/build.js';
import type { ConsoleMenu } from '../../menus/build.js';
import { MALL_GROUP_ID } from '../mall/index.js';

/** Orders, the pick-up desk and after-sales: ids 17300–17449, in the mall's group. */
export const MALL_TRADE_PAGES: ConsoleMenu[] = [
  page(17301, MALL_GROUP_ID, '订单列表', 'trade/order', 'mall/trade/order/index', 'TradeOrder', 'ep:list', 'trade:order:query'),
  hiddenPage(17302, MALL_GROUP_ID, '订单详情', 'trade/order/detail/:id', 'mall/trade/order/detail/index', 'TradeOrderDetail', 'trade:order:query'),
  page(17303, MALL_GROUP_ID, '核销订单', 'trade/order/pick-up', 'mall/trade/order/pickUp/index', 'PickUpOrder', 'ep:finished', 'trade:order:query'),
  page(17304, MALL_GROUP_ID, '售后退款', 'trade/after-sale', 'mall/trade/afterSale/index', 'TradeAfterSale', 'ep:refresh-left', 'trade:after-sale:query'),
  hiddenPage(17305, MALL_GROUP_ID, '售后详情', 'trade/after-sale/detail/:id', 'mall/trade/afterSale/detail/index', 'TradeAfterSaleDetail', 'trade:after-sale:query'),
];
