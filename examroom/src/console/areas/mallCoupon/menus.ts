import { group, page } from '../../menus/build.js';
import type { ConsoleMenu } from '../../menus/build.js';
import { MALL_GROUP_ID } from '../mall/index.js';

const COUPON = 17700;

/** Coupons and spend-and-save rewards under 商城管理: ids 17700–17799. */
export const MALL_COUPON_PAGES: ConsoleMenu[] = [
  group(COUPON, '优惠劵', 'promotion/coupon', 'ep:ticket', [
    page(17701, COUPON, '优惠劵列表', 'template', 'mall/promotion/coupon/template/index', 'PromotionCouponTemplate', 'ep:discount',
      'promotion:coupon-template:query'),
    page(17702, COUPON, '领取记录', 'list', 'mall/promotion/coupon/index', 'PromotionCoupon', 'ep:tickets', 'promotion:coupon:query'),
  ], MALL_GROUP_ID),
  page(17710, MALL_GROUP_ID, '满减送', 'promotion/reward-activity', 'mall/promotion/rewardActivity/index', 'PromotionRewardActivity', 'ep:present',
    'promotion:reward-activity:query'),
];
