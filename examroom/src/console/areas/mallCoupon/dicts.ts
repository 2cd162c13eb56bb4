import type { DictRow } from '../../../data/types.js';

function rows(dictType: string, entries: Array<[string, string, string?]>): DictRow[] {
  return entries.map(([value, label, colorType = 'default']) => ({ dictType, value, label, colorType, cssClass: '' }));
}

/** Values of coupon templates, issued coupons and reward activities. */
export const MALL_COUPON_DICTS: DictRow[] = [
  ...rows('promotion_discount_type', [['1', '满减', 'success'], ['2', '折扣', 'primary']]),
  ...rows('promotion_product_scope', [['1', '通用劵', 'primary'], ['2', '商品劵', 'success'], ['3', '品类劵', 'warning']]),
  ...rows('promotion_coupon_take_type', [['1', '直接领取', 'primary'], ['2', '指定发放', 'success'], ['3', '新人券', 'warning']]),
  ...rows('promotion_coupon_template_validity_type', [['1', '固定日期', 'primary'], ['2', '领取之后', 'success']]),
  ...rows('promotion_coupon_status', [['1', '未使用', 'primary'], ['2', '已使用', 'success'], ['3', '已过期', 'info']]),
  ...rows('promotion_condition_type', [['10', '满 N 元', 'primary'], ['20', '满 N 件', 'success']]),
];
