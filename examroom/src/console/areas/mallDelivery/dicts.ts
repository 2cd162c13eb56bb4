import type { DictRow } from '../../../data/types.js';

function rows(dictType: string, entries: Array<[string, string, string?]>): DictRow[] {
  return entries.map(([value, label, colorType = 'default']) => ({ dictType, value, label, colorType, cssClass: '' }));
}

/** Freight charging, brokerage and withdrawal values of the mall's trade settings and records. */
export const MALL_DELIVERY_DICTS: DictRow[] = [
  ...rows('trade_delivery_express_charge_mode', [['1', '按件'], ['2', '按重量'], ['3', '按体积']]),
  ...rows('brokerage_enabled_condition', [['1', '人人分销'], ['2', '指定分销']]),
  ...rows('brokerage_bind_mode', [['1', '首次绑定'], ['2', '注册绑定'], ['3', '覆盖绑定']]),
  ...rows('brokerage_bank_name', [
    ['0', '工商银行'], ['1', '建设银行'], ['2', '农业银行'], ['3', '中国银行'], ['4', '交通银行'], ['5', '招商银行'],
  ]),
  ...rows('brokerage_withdraw_type', [['1', '钱包', 'primary'], ['2', '银行卡', 'success'], ['3', '微信', 'success'], ['4', '支付宝', 'primary']]),
  ...rows('brokerage_record_biz_type', [['1', '获得推广佣金', 'success'], ['2', '提现申请', 'warning']]),
  ...rows('brokerage_record_status', [['0', '待结算', 'warning'], ['1', '已结算', 'success'], ['2', '已取消', 'info']]),
  ...rows('brokerage_withdraw_status', [
    ['0', '审核中', 'warning'], ['10', '审核通过', 'success'], ['11', '提现成功', 'success'], ['20', '审核不通过', 'danger'],
    ['21', '提现失败', 'danger'],
  ]),
];
