import type { TableMaker } from '../area.js';
import type { FieldSpec, TableDescriptor } from '../../types.js';
import { AFTER_SALES, ORDERS } from './samples.js';

const text = (name: string, label: string): FieldSpec => ({ name, label, type: 'text' });
const num = (name: string, label: string): FieldSpec => ({ name, label, type: 'number' });
/** Money travels in fen: the server's integer fields refuse fractions. */
const fen = (name: string, label: string): FieldSpec => ({ name, label, type: 'number', wholeNumber: true });
const dict = (name: string, label: string, dictName: string): FieldSpec => ({ name, label, type: 'dict', dict: dictName });
const time = (name: string, label: string): FieldSpec => ({ name, label, type: 'datetime' });
const list = (name: string, label: string): FieldSpec => ({ name, label, type: 'list' });

export const ORDER_PREFIX = '/trade/order';
export const AFTER_SALE_PREFIX = '/trade/after-sale';

/** Orders: read and changed only through the trade endpoints (routes.ts), which keep the rules. */
export const ORDER_TABLE: TableDescriptor = {
  prefix: ORDER_PREFIX,
  noun: '订单',
  fields: [
    text('no', '订单号'), time('payTime', '支付时间'), dict('terminal', '订单来源', 'terminal'), dict('type', '订单类型', 'trade_order_type'),
    dict('status', '订单状态', 'trade_order_status'), { name: 'payStatus', label: '支付状态', type: 'boolean' }, text('payChannelCode', '支付方式'),
    num('payOrderId', '支付单号'), num('userId', '用户编号'), text('userRemark', '买家留言'), text('remark', '商家备注'), num('brokerageUserId', '推广人编号'),
    dict('deliveryType', '配送方式', 'trade_delivery_type'), num('logisticsId', '快递公司'), text('logisticsNo', '物流单号'), time('deliveryTime', '发货时间'),
    time('receiveTime', '收货时间'), time('finishTime', '完成时间'), time('cancelTime', '取消时间'), text('receiverName', '收件人'), text('receiverMobile', '手机号'),
    num('receiverAreaId', '所在地'), text('receiverDetailAddress', '详细地址'), num('pickUpStoreId', '自提门店'), text('pickUpVerifyCode', '核销码'),
    num('storeStaffId', '核销员'), num('productCount', '商品数量'), fen('totalPrice', '商品总额'), fen('deliveryPrice', '运费金额'), fen('adjustPrice', '订单调价'),
    fen('couponPrice', '优惠劵优惠'), fen('vipPrice', 'VIP 优惠'), fen('discountPrice', '活动优惠'), fen('pointPrice', '积分抵扣'), fen('payPrice', '应付金额'),
    fen('refundPrice', '退款金额'), list('items', '订单项'), list('logs', '操作日志'),
  ],
  filters: [],
  actions: [],
  rows: () => ORDERS.map((o) => structuredClone(o)),
};

export const AFTER_SALE_TABLE: TableDescriptor = {
  prefix: AFTER_SALE_PREFIX,
  noun: '售后订单',
  fields: [
    text('no', '退款编号'), num('orderId', '订单编号'), text('orderNo', '订单号'), num('orderItemId', '订单项编号'), num('userId', '用户编号'),
    dict('status', '售后状态', 'trade_after_sale_status'), dict('type', '售后类型', 'trade_after_sale_type'), dict('way', '售后方式', 'trade_after_sale_way'),
    fen('refundPrice', '退款金额'), text('applyReason', '申请原因'), text('applyDescription', '补充描述'), list('applyPicUrls', '凭证图片'),
    text('auditReason', '审批备注'), num('spuId', '商品 SPU 编号'), text('spuName', '商品名称'), num('skuId', '商品 SKU 编号'), text('picUrl', '商品图片'),
    list('properties', '商品属性'), num('count', '数量'), list('logs', '售后日志'),
  ],
  filters: [
    { name: 'no', kind: 'contains' },
    { name: 'status', kind: 'equal' },
    { name: 'orderNo', kind: 'contains' },
    { name: 'spuName', kind: 'contains' },
    { name: 'way', kind: 'equal' },
    { name: 'type', kind: 'equal' },
    { name: 'createTime', kind: 'range' },
    // A member's own after-sales (the member detail page).
    { name: 'userId', kind: 'equal' },
  ],
  actions: [],
  // Newest applications first.
  order: (a, b) => Number(b.createTime) - Number(a.createTime) || b.id - a.id,
  rows: () => AFTER_SALES.map((a) => structuredClone(a)),
};

export const MALL_TRADE_TABLES: TableMaker[] = [() => ORDER_TABLE, () => AFTER_SALE_TABLE];
