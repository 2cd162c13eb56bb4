import type { DictRow } from '../../../data/types.js';

function rows(dictType: string, entries: Array<[string, string, string?]>): DictRow[] {
  return entries.map(([value, label, colorType = 'default']) => ({ dictType, value, label, colorType, cssClass: '' }));
}

/** The channel codes and names the payment service knows. */
export const PAY_CHANNELS: Array<[string, string]> = [
  ['wx_pub', '微信 JSAPI 支付'],
  ['wx_lite', '微信小程序支付'],
  ['wx_app', '微信 APP 支付'],
  ['wx_native', '微信 Native 支付'],
  ['wx_wap', '微信 WAP 网站支付'],
  ['wx_bar', '微信条码支付'],
  ['alipay_pc', '支付宝 PC 网站支付'],
  ['alipay_wap', '支付宝 WAP 网站支付'],
  ['alipay_app', '支付宝 APP 支付'],
  ['alipay_qr', '支付宝扫码支付'],
  ['alipay_bar', '支付宝条码支付'],
  ['wallet', '钱包支付'],
  ['mock', '模拟支付'],
];

export const PAY_DICTS: DictRow[] = [
  ...rows('pay_channel_code', PAY_CHANNELS.map(([code, name]) => [code, name, code.startsWith('wx') ? 'success' : 'primary'])),
  ...rows('pay_order_status', [['0', '待支付', 'info'], ['10', '支付成功', 'success'], ['20', '支付关闭', 'danger']]),
  ...rows('pay_refund_status', [['0', '未退款', 'info'], ['10', '退款成功', 'success'], ['20', '退款失败', 'danger']]),
  ...rows('pay_notify_status', [
    ['0', '等待通知', 'info'], ['10', '通知成功', 'success'], ['20', '通知失败', 'danger'],
    ['21', '请求成功，但是结果失败', 'warning'], ['22', '请求失败', 'warning'],
  ]),
  ...rows('pay_notify_type', [['1', '支付单', 'primary'], ['2', '退款单', 'warning'], ['3', '转账单', 'success']]),
  ...rows('pay_transfer_status', [['0', '等待转账', 'info'], ['5', '转账进行中', 'primary'], ['10', '转账成功', 'success'], ['20', '转账失败', 'danger']]),
  ...rows('pay_transfer_type', [['1', '支付宝余额', 'primary'], ['2', '微信余额', 'success'], ['3', '钱包余额', 'warning'], ['4', '银行卡', 'info']]),
];
