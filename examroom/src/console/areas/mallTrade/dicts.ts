import type { DictRow } from '../../../data/types.js';

function rows(dictType: string, entries: Array<[string, string, string?]>): DictRow[] {
  return entries.map(([value, label, colorType = 'default']) => ({ dictType, value, label, colorType, cssClass: '' }));
}

/** Order and after-sale states, kinds and ways of the mall's trade pages. */
export const MALL_TRADE_DICTS: DictRow[] = [
  ...rows('trade_order_status', [['0', '待支付', 'default'], ['10', '待发货', 'warning'], ['20', '已发货', 'primary'], ['30', '已完成', 'success'], ['40', '已取消', 'danger']]),
  ...rows('trade_order_type', [['0', '普通订单', 'default'], ['1', '秒杀订单', 'success'], ['2', '砍价订单', 'primary'], ['3', '拼团订单', 'warning']]),
  ...rows('trade_delivery_type', [['1', '快递发货', 'default'], ['2', '用户自提', 'default']]),
  ...rows('trade_order_item_after_sale_status', [['0', '未售后', 'info'], ['10', '售后中', 'primary'], ['20', '已退款', 'success']]),
  ...rows('trade_after_sale_status', [
    ['10', '申请售后', 'primary'], ['20', '商品待退货', 'primary'], ['30', '商家待收货', 'primary'], ['40', '等待退款', 'primary'],
    ['50', '退款成功', 'success'], ['61', '买家取消', 'info'], ['62', '商家拒绝', 'danger'], ['63', '商家拒收货', 'danger'],
  ]),
  ...rows('trade_after_sale_type', [['10', '售中退款', 'success'], ['20', '售后退款', 'primary']]),
  ...rows('trade_after_sale_way', [['10', '仅退款', 'primary'], ['20', '退货退款', 'success']]),
];
