import { group, page } from '../../menus/build.js';
import type { ConsoleMenu } from '../../menus/build.js';
import { MALL_GROUP_ID } from '../mall/index.js';

const SECKILL = 17800;
const COMBINATION = 17810;
const BARGAIN = 17820;

/** Flash sales, group buys, bargains, the points mall and discounts under 商城管理: ids 17800–17899. */
export const MALL_ACTIVITY_PAGES: ConsoleMenu[] = [
  group(SECKILL, '秒杀活动', 'promotion/seckill', 'ep:alarm-clock', [
    page(17801, SECKILL, '秒杀商品', 'activity', 'mall/promotion/seckill/activity/index', 'SeckillActivity', 'ep:goods', 'promotion:seckill-activity:query'),
    page(17802, SECKILL, '秒杀时段', 'config', 'mall/promotion/seckill/config/index', 'SeckillConfig', 'ep:timer', 'promotion:seckill-config:query'),
  ], MALL_GROUP_ID),
  group(COMBINATION, '拼团活动', 'promotion/combination', 'ep:user', [
    page(17811, COMBINATION, '拼团商品', 'activity', 'mall/promotion/combination/activity/index', 'PromotionCombinationActivity', 'ep:goods',
      'promotion:combination-activity:query'),
    page(17812, COMBINATION, '拼团记录', 'record', 'mall/promotion/combination/record/index', 'PromotionCombinationRecord', 'ep:list',
      'promotion:combination-record:query'),
  ], MALL_GROUP_ID),
  group(BARGAIN, '砍价活动', 'promotion/bargain', 'ep:scissor', [
    page(17821, BARGAIN, '砍价商品', 'activity', 'mall/promotion/bargain/activity/index', 'PromotionBargainActivity', 'ep:goods',
      'promotion:bargain-activity:query'),
    page(17822, BARGAIN, '砍价记录', 'record', 'mall/promotion/bargain/record/index', 'PromotionBargainRecord', 'ep:list',
      'promotion:bargain-record:query'),
  ], MALL_GROUP_ID),
  page(17830, MALL_GROUP_ID, '积分商城', 'promotion/point/activity', 'mall/promotion/point/activity/index', 'PointActivity', 'ep:present',
    'promotion:point-activity:query'),
  page(17840, MALL_GROUP_ID, '限时折扣', 'promotion/discount-activity', 'mall/promotion/discountActivity/index', 'DiscountActivity', 'ep:sold-out',
    'promotion:discount-activity:query'),
];
