import type { TableMaker } from '../area.js';
import type { FieldSpec, TableDescriptor } from '../../types.js';
import {
  APPS, CHANNELS, DEMO_PRODUCTS, NOTIFIES, ORDERS, RECHARGE_PACKAGES, REFUNDS, TRANSFERS, WALLETS, WALLET_TRANSACTIONS, daysAgo, withBalances,
} from './samples.js';

const text = (name: string, label: string, more: Partial<FieldSpec> = {}): FieldSpec => ({ name, label, type: 'text', ...more });
const num = (name: string, label: string, more: Partial<FieldSpec> = {}): FieldSpec => ({ name, label, type: 'number', ...more });
/** Money travels in fen: the server's integer fields refuse fractions. */
const fen = (name: string, label: string, more: Partial<FieldSpec> = {}): FieldSpec => num(name, label, { wholeNumber: true, ...more });
const dict = (name: string, label: string, dictName: string, more: Partial<FieldSpec> = {}): FieldSpec => ({ name, label, type: 'dict', dict: dictName, ...more });
const time = (name: string, label: string): FieldSpec => ({ name, label, type: 'datetime' });

export const APP_TABLE: TableDescriptor = {
  prefix: '/pay/app',
  noun: '支付应用',
  fields: [
    text('appKey', '应用标识', { required: '应用标识不能为空', unique: '已经存在该标识的应用' }),
    text('name', '应用名', { required: '应用名不能为空' }),
    dict('status', '开启状态', 'common_status', { required: '开启状态不能为空' }),
    text('remark', '备注'),
    text('orderNotifyUrl', '支付结果的回调地址', { required: '支付结果的回调地址不能为空' }),
    text('refundNotifyUrl', '退款结果的回调地址', { required: '退款结果的回调地址不能为空' }),
    text('transferNotifyUrl', '转账结果的回调地址'),
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'status', kind: 'equal' },
    { name: 'remark', kind: 'contains' },
    { name: 'payNotifyUrl', kind: 'contains', field: 'orderNotifyUrl' },
    { name: 'refundNotifyUrl', kind: 'contains' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'list', 'get', 'create', 'update', 'delete', 'update-status'],
  rows: () => APPS.map((app, i) => ({ ...app, createTime: daysAgo(200 - i * 30) })),
};

export const CHANNEL_TABLE: TableDescriptor = {
  prefix: '/pay/channel',
  noun: '支付渠道',
  fields: [
    num('appId', '应用编号', { required: '应用编号不能为空' }),
    text('code', '渠道编码', { required: '渠道编码不能为空' }),
    dict('status', '渠道状态', 'common_status', { required: '渠道状态不能为空' }),
    num('feeRate', '渠道费率', { required: '渠道费率不能为空' }),
    text('remark', '备注'),
    text('config', '渠道配置', { required: '渠道配置不能为空' }),
  ],
  filters: [],
  actions: [],
  rows: () => CHANNELS.map((c) => ({ ...c, createTime: daysAgo(100) })),
};

const ORDER_FIELDS: FieldSpec[] = [
  num('appId', '应用编号'), text('appName', '支付应用'), text('merchantOrderId', '商户单号'), text('no', '支付单号'),
  text('channelOrderNo', '渠道单号'), text('channelUserId', '渠道用户'), text('channelCode', '支付渠道'),
  dict('status', '支付状态', 'pay_order_status'), fen('price', '支付金额'), fen('refundPrice', '退款金额'),
  fen('channelFeePrice', '手续金额'), num('channelFeeRate', '手续费比例'), text('subject', '商品标题'), text('body', '商品描述'),
  text('userIp', '支付 IP'), text('notifyUrl', '通知 URL'), time('successTime', '支付时间'), time('expireTime', '失效时间'),
  time('updateTime', '更新时间'), { name: 'extension', label: '扩展', type: 'object', noExport: true },
];

export const ORDER_TABLE: TableDescriptor = {
  prefix: '/pay/order',
  noun: '支付订单',
  exportName: '支付订单',
  fields: ORDER_FIELDS,
  filters: [
    { name: 'appId', kind: 'equal' }, { name: 'channelCode', kind: 'equal' }, { name: 'merchantOrderId', kind: 'contains' },
    { name: 'no', kind: 'contains' }, { name: 'channelOrderNo', kind: 'contains' }, { name: 'status', kind: 'equal' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'export-excel'],
  rows: () => ORDERS,
};

export const REFUND_TABLE: TableDescriptor = {
  prefix: '/pay/refund',
  noun: '退款订单',
  exportName: '退款订单',
  fields: [
    num('appId', '应用编号'), text('appName', '支付应用'), text('merchantOrderId', '商户支付单号'), text('merchantRefundId', '商户退款单号'),
    text('no', '退款单号'), text('channelOrderNo', '渠道支付单号'), text('channelRefundNo', '渠道退款单号'), text('channelCode', '退款渠道'),
    dict('status', '退款状态', 'pay_refund_status'), fen('payPrice', '支付金额'), fen('refundPrice', '退款金额'), text('reason', '退款原因'),
    text('userIp', '退款 IP'), text('notifyUrl', '通知 URL'), text('channelErrorCode', '渠道错误码'), text('channelErrorMsg', '渠道错误码描述'),
    text('channelNotifyData', '支付通道异步回调内容'), time('successTime', '成功时间'), time('updateTime', '更新时间'),
  ],
  filters: [
    { name: 'appId', kind: 'equal' }, { name: 'channelCode', kind: 'equal' }, { name: 'merchantOrderId', kind: 'contains' },
    { name: 'merchantRefundId', kind: 'contains' }, { name: 'channelOrderNo', kind: 'contains' }, { name: 'channelRefundNo', kind: 'contains' },
    { name: 'status', kind: 'equal' }, { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'get', 'export-excel'],
  rows: () => REFUNDS,
};

export const TRANSFER_TABLE: TableDescriptor = {
  prefix: '/pay/transfer',
  noun: '转账单',
  fields: [
    num('appId', '应用编号'), text('no', '转账单号'), text('merchantTransferId', '商户单号'), text('channelTransferNo', '渠道单号'),
    dict('type', '类型', 'pay_transfer_type'), dict('status', '转账状态', 'pay_transfer_status'), fen('price', '转账金额'),
    text('subject', '转账标题'), text('userName', '收款人姓名'), text('alipayLogonId', '支付宝登录账号'), text('openid', '微信 openid'),
    text('channelCode', '转账渠道'), text('userIp', '支付 IP'), text('notifyUrl', '通知 URL'), text('channelNotifyData', '转账渠道通知内容'),
    time('successTime', '转账成功时间'),
  ],
  filters: [
    { name: 'no', kind: 'contains' }, { name: 'channelCode', kind: 'equal' }, { name: 'merchantTransferId', kind: 'contains' },
    { name: 'type', kind: 'equal' }, { name: 'status', kind: 'equal' }, { name: 'userName', kind: 'contains' },
    { name: 'channelTransferNo', kind: 'contains' }, { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'get'],
  rows: () => TRANSFERS,
};

export const NOTIFY_TABLE: TableDescriptor = {
  prefix: '/pay/notify',
  noun: '回调通知',
  fields: [
    num('appId', '应用编号'), text('appName', '应用名称'), text('merchantOrderId', '商户订单编号'), dict('type', '通知类型', 'pay_notify_type'),
    num('dataId', '关联编号'), dict('status', '通知状态', 'pay_notify_status'), num('notifyTimes', '通知次数'), num('maxNotifyTimes', '最大通知次数'),
    time('lastExecuteTime', '最后通知时间'), time('nextNotifyTime', '下次通知时间'), time('updateTime', '更新时间'),
    { name: 'logs', label: '回调日志', type: 'list', noExport: true },
  ],
  filters: [
    { name: 'appId', kind: 'equal' }, { name: 'type', kind: 'equal' }, { name: 'dataId', kind: 'equal' },
    { name: 'status', kind: 'equal' }, { name: 'merchantOrderId', kind: 'contains' }, { name: 'createTime', kind: 'range' },
  ],
  actions: ['page'],
  rows: () => NOTIFIES,
};

export const WALLET_TABLE: TableDescriptor = {
  prefix: '/pay/wallet',
  noun: '钱包',
  fields: [
    num('userId', '用户编号'), dict('userType', '用户类型', 'user_type'), fen('balance', '余额'), fen('totalExpense', '累计支出'),
    fen('totalRecharge', '累计充值'), fen('freezePrice', '冻结金额'),
  ],
  filters: [{ name: 'userId', kind: 'equal' }, { name: 'userType', kind: 'equal' }, { name: 'createTime', kind: 'range' }],
  actions: ['page'],
  rows: () => WALLETS,
};

export const WALLET_TRANSACTION_TABLE: TableDescriptor = {
  prefix: '/pay/wallet-transaction',
  noun: '钱包流水',
  fields: [num('walletId', '钱包编号'), text('title', '关联业务标题'), fen('price', '交易金额'), fen('balance', '钱包余额')],
  filters: [{ name: 'walletId', kind: 'equal' }],
  actions: ['page'],
  rows: () => withBalances(WALLET_TRANSACTIONS),
};

export const RECHARGE_PACKAGE_TABLE: TableDescriptor = {
  prefix: '/pay/wallet-recharge-package',
  noun: '充值套餐',
  fields: [
    text('name', '套餐名', { required: '套餐名不能为空', unique: '已经存在该名字的充值套餐' }),
    fen('payPrice', '支付金额', { required: '支付金额不能为空' }),
    fen('bonusPrice', '赠送金额', { required: '赠送金额不能为空' }),
    dict('status', '状态', 'common_status', { required: '状态不能为空' }),
  ],
  filters: [
    { name: 'name', kind: 'contains' }, { name: 'status', kind: 'equal' }, { name: 'payPrice', kind: 'equal' },
    { name: 'bonusPrice', kind: 'equal' }, { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'get', 'create', 'update', 'delete'],
  rows: () => RECHARGE_PACKAGES.map(([name, payPrice, bonusPrice, status], i) => ({ name, payPrice, bonusPrice, status, createTime: daysAgo(90 - i * 7) })),
};

export const DEMO_ORDER_TABLE: TableDescriptor = {
  prefix: '/pay/demo-order',
  noun: '示例订单',
  fields: [
    num('userId', '用户编号'), num('spuId', '商品编号'), text('spuName', '商品名字'), fen('price', '支付价格'), fen('refundPrice', '退款金额'),
    num('payOrderId', '支付单号'), { name: 'payStatus', label: '是否支付', type: 'boolean' }, time('payTime', '支付时间'),
    num('payRefundId', '退款单号'), time('refundTime', '退款时间'),
  ],
  filters: [],
  actions: ['page'],
  rows: () =>
    DEMO_PRODUCTS.slice(0, 3).map(([spuId, spuName, price], i) => ({
      userId: 1, spuId, spuName, price, refundPrice: i === 0 ? price : 0, payOrderId: 100 + i, payStatus: i < 2,
      payTime: i < 2 ? daysAgo(3 - i, 2) : null, payRefundId: i === 0 ? 1 : null, refundTime: i === 0 ? daysAgo(2, 10) : null,
      createTime: daysAgo(3 - i),
    })),
};

export const DEMO_TRANSFER_TABLE: TableDescriptor = {
  prefix: '/pay/demo-transfer',
  noun: '示例转账单',
  fields: [
    dict('type', '转账类型', 'pay_transfer_type', { required: '转账类型不能为空' }), fen('price', '转账金额', { required: '转账金额不能为空' }),
    text('userName', '收款人姓名'), text('alipayLogonId', '支付宝登录账号'), text('openid', '微信 openid'),
    dict('transferStatus', '转账状态', 'pay_transfer_status', { defaultValue: 0 }), num('payTransferId', '转账单号'),
    text('payChannelCode', '支付渠道'), time('transferTime', '转账时间'),
  ],
  filters: [],
  actions: ['page', 'create'],
  rows: () => [
    { type: 1, price: 1000, userName: '王晓明', alipayLogonId: '13800131000', openid: '', transferStatus: 10, payTransferId: 1, payChannelCode: 'alipay_pc', transferTime: daysAgo(14, 3), createTime: daysAgo(14) },
    { type: 2, price: 2500, userName: '李思雨', alipayLogonId: '', openid: 'oUpF8uMuAJO_M2pxb1Q9zNjWeS11', transferStatus: 0, payTransferId: null, payChannelCode: '', transferTime: null, createTime: daysAgo(5) },
    { type: 1, price: 880, userName: '张浩然', alipayLogonId: 'zhanghr@example.edu.cn', openid: '', transferStatus: 0, payTransferId: null, payChannelCode: '', transferTime: null, createTime: daysAgo(2) },
  ],
};

const demo = (t: TableDescriptor): TableMaker => () => t;

export const PAY_TABLES: TableMaker[] = [
  APP_TABLE, CHANNEL_TABLE, ORDER_TABLE, REFUND_TABLE, TRANSFER_TABLE, NOTIFY_TABLE, WALLET_TABLE, WALLET_TRANSACTION_TABLE,
  RECHARGE_PACKAGE_TABLE, DEMO_ORDER_TABLE, DEMO_TRANSFER_TABLE,
].map(demo);
