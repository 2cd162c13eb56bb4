import { group, page } from '../../menus/build.js';
import type { ConsoleMenu } from '../../menus/build.js';
import { MALL_GROUP_ID } from '../mall/index.js';

const DELIVERY = 17450;
const BROKERAGE = 17460;

/** Delivery, brokerage and the trade settings under 商城管理: ids 17450–17599. */
export const MALL_DELIVERY_PAGES: ConsoleMenu[] = [
  group(DELIVERY, '配送管理', 'trade/delivery', 'ep:van', [
    page(17451, DELIVERY, '快递公司', 'express', 'mall/trade/delivery/express/index', 'DeliveryExpress', 'ep:position', 'trade:delivery:express:query'),
    page(17452, DELIVERY, '运费模版', 'express-template', 'mall/trade/delivery/expressTemplate/index', 'DeliveryExpressTemplate', 'ep:coin',
      'trade:delivery:express-template:query'),
    page(17453, DELIVERY, '门店管理', 'pick-up-store', 'mall/trade/delivery/pickUpStore/index', 'DeliveryPickUpStore', 'ep:shop',
      'trade:delivery:pick-up-store:query'),
  ], MALL_GROUP_ID),
  group(BROKERAGE, '分销管理', 'trade/brokerage', 'ep:share', [
    page(17461, BROKERAGE, '分销用户', 'brokerage-user', 'mall/trade/brokerage/user/index', 'TradeBrokerageUser', 'ep:user', 'trade:brokerage-user:query'),
    page(17462, BROKERAGE, '佣金记录', 'brokerage-record', 'mall/trade/brokerage/record/index', 'TradeBrokerageRecord', 'ep:list',
      'trade:brokerage-record:query'),
    page(17463, BROKERAGE, '佣金提现', 'brokerage-withdraw', 'mall/trade/brokerage/withdraw/index', 'TradeBrokerageWithdraw', 'ep:money',
      'trade:brokerage-withdraw:query'),
  ], MALL_GROUP_ID),
  page(17470, MALL_GROUP_ID, '交易配置', 'trade/config', 'mall/trade/config/index', 'TradeConfig', 'ep:setting', 'trade:config:query'),
];
