// Sample orders of the school's course shop: students (the member area's members) buy course
// materials, kits and exam vouchers, shipped by express or picked up at a campus store.

import { MEMBERS, daysAgo } from '../member/samples.js';
import { spuRows } from '../mallProduct/catalogue.js';

export { daysAgo };

/** Order states (trade_order_status). */
export const ORDER_STATUS = { unpaid: 0, undelivered: 10, delivered: 20, completed: 30, cancelled: 40 } as const;
/** How an order reaches the buyer (trade_delivery_type). */
export const DELIVERY_TYPE = { express: 1, pickUp: 2 } as const;
/** After-sale states (trade_after_sale_status). */
export const AFTER_SALE_STATUS = {
  applied: 10, awaitingReturn: 20, awaitingReceipt: 30, awaitingRefund: 40, refunded: 50, buyerCancelled: 61, sellerDisagreed: 62, sellerRefused: 63,
} as const;
/** The item's after-sale mark (trade_order_item_after_sale_status). */
export const ITEM_AFTER_SALE = { none: 0, applied: 10, refunded: 20 } as const;
/** Who wrote a log line (user_type). */
export const USER_TYPE = { member: 1, admin: 2 } as const;

export interface ItemSnapshot {
  spuId: number;
  skuId: number;
  spuName: string;
  picUrl: string;
  properties: Array<{ propertyId: number; propertyName: string; valueId: number; valueName: string }>;
  price: number;
}

/** [product index, SKU index] of the sample catalogue's products the sample orders bought. */
const BOUGHT: Array<[number, number]> = [[3, 0], [2, 1], [5, 0], [5, 1], [4, 0], [4, 1], [9, 0], [0, 0]];

/** What the products looked like when the orders were placed (an order keeps its copy). */
export const SNAPSHOTS: ItemSnapshot[] = (() => {
  const spus = spuRows() as Array<{ id: number; name: string; skus: Array<Omit<ItemSnapshot, 'spuName' | 'skuId'> & { id: number }> }>;
  return BOUGHT.map(([spuIndex, skuIndex]) => {
    const spu = spus[spuIndex]!;
    const sku = spu.skus[skuIndex]!;
    return { spuId: spu.id, skuId: sku.id, spuName: spu.name, picUrl: sku.picUrl, properties: sku.properties.map((p) => ({ ...p })), price: sku.price };
  });
})();

const STORES = [1, 2];
const EXPRESS = [1, 2, 3];
const TERMINALS = [10, 20, 31, 40];
const CHANNELS = ['wx_lite', 'alipay_app', 'wx_pub', 'wallet'];

/** Who placed the orders and what they bought: [status, delivery type, type, snapshot indexes × counts]. */
const PLAN: Array<[number, number, number, Array<[number, number]>]> = [
  [0, 1, 0, [[0, 1]]],
  [0, 2, 0, [[4, 2]]],
  [0, 1, 1, [[2, 1], [6, 1]]],
  [10, 1, 0, [[1, 1], [4, 1]]],
  [10, 1, 0, [[3, 1]]],
  [10, 2, 0, [[5, 1]]],
  [10, 2, 3, [[6, 2], [0, 1]]],
  [10, 2, 0, [[7, 1]]],
  [10, 1, 2, [[7, 1]]],
  [20, 1, 0, [[0, 2]]],
  [20, 1, 0, [[2, 1], [5, 1], [6, 1]]],
  [20, 1, 1, [[3, 1]]],
  [30, 1, 0, [[1, 1]]],
  [30, 2, 0, [[4, 3]]],
  [30, 1, 3, [[6, 1]]],
  [30, 2, 0, [[2, 1]]],
  [30, 1, 0, [[7, 2]]],
  [40, 1, 0, [[0, 1]]],
  [40, 2, 0, [[5, 2]]],
  [10, 1, 0, [[4, 1], [5, 1]]],
  [20, 1, 0, [[1, 1]]],
  [30, 1, 0, [[3, 1], [0, 1]]],
  [10, 2, 0, [[0, 1]]],
  [20, 1, 0, [[6, 1]]],
  [30, 1, 0, [[2, 2]]],
];

/** Items whose buyers asked for a refund: order index → item index. */
const AFTER_SALE_ITEMS: Array<[number, number, number, number, number]> = [
  // [order index, item index, status, type, way]
  [4, 0, AFTER_SALE_STATUS.applied, 10, 10],
  [10, 1, AFTER_SALE_STATUS.applied, 20, 20],
  [9, 0, AFTER_SALE_STATUS.awaitingReturn, 20, 20],
  [11, 0, AFTER_SALE_STATUS.awaitingReceipt, 20, 20],
  [12, 0, AFTER_SALE_STATUS.awaitingRefund, 20, 10],
  [13, 0, AFTER_SALE_STATUS.refunded, 20, 10],
  [14, 0, AFTER_SALE_STATUS.buyerCancelled, 20, 20],
  [16, 0, AFTER_SALE_STATUS.sellerDisagreed, 20, 10],
  [21, 1, AFTER_SALE_STATUS.sellerRefused, 20, 20],
  [20, 0, AFTER_SALE_STATUS.applied, 20, 10],
  [23, 0, AFTER_SALE_STATUS.awaitingReceipt, 20, 20],
  [3, 1, AFTER_SALE_STATUS.applied, 10, 10],
];

const REASONS = ['不想要了', '商品与描述不符', '收到商品破损', '发错货了', '教材版本买错了'];

const itemAfterSale = (status: number): number =>
  status === AFTER_SALE_STATUS.refunded ? ITEM_AFTER_SALE.refunded : status >= 61 ? ITEM_AFTER_SALE.none : ITEM_AFTER_SALE.applied;

function pad(n: number, width: number): string {
  return String(n).padStart(width, '0');
}

export interface OrderSeed {
  id: number;
  [field: string]: unknown;
}

function logsOf(status: number, deliveryType: number, createTime: number, payTime: number | null, deliveryTime: number | null, finishTime: number | null) {
  const logs: Array<{ userType: number; content: string; createTime: number }> = [{ userType: USER_TYPE.member, content: '用户下单', createTime }];
  if (payTime) logs.push({ userType: USER_TYPE.member, content: '用户付款成功', createTime: payTime });
  if (deliveryTime) logs.push({ userType: USER_TYPE.admin, content: '商家已发货', createTime: deliveryTime });
  if (status === ORDER_STATUS.completed) {
    logs.push({ userType: deliveryType === DELIVERY_TYPE.pickUp ? USER_TYPE.admin : USER_TYPE.member, content: deliveryType === DELIVERY_TYPE.pickUp ? '门店核销' : '用户确认收货', createTime: finishTime! });
  }
  if (status === ORDER_STATUS.cancelled) logs.push({ userType: USER_TYPE.member, content: '用户取消订单', createTime: createTime + 30 * 60_000 });
  return logs.map((log, i) => ({ id: i + 1, ...log }));
}

export const ORDERS: OrderSeed[] = PLAN.map(([status, deliveryType, type, lines], i) => {
  const id = i + 1;
  const member = MEMBERS[i % MEMBERS.length]!;
  const createTime = daysAgo(30 - i, 9 * 60 + i * 7);
  const paid = status !== Number(ORDER_STATUS.unpaid) && status !== Number(ORDER_STATUS.cancelled);
  const payTime = paid ? createTime + 3 * 60_000 : null;
  const express = deliveryType === DELIVERY_TYPE.express;
  const shipped = express && (status === ORDER_STATUS.delivered || status === ORDER_STATUS.completed);
  // One delivered order went out without logistics (a hand-over at the teaching office).
  const logisticsId = shipped ? (i === 23 ? 0 : EXPRESS[i % EXPRESS.length]!) : null;
  const deliveryTime = shipped ? createTime + 86_400_000 : null;
  const finishTime = status === ORDER_STATUS.completed ? createTime + 3 * 86_400_000 : null;
  const items = lines.map(([snapshot, count], k) => {
    const s = SNAPSHOTS[snapshot]!;
    return { id: id * 10 + k, orderId: id, userId: member.id, ...s, properties: s.properties.map((p) => ({ ...p })), count, payPrice: s.price * count, afterSaleStatus: ITEM_AFTER_SALE.none };
  });
  const totalPrice = items.reduce((sum, item) => sum + item.price * item.count, 0);
  const deliveryPrice = express ? 800 : 0;
  const couponPrice = i % 4 === 1 ? 500 : 0;
  const vipPrice = i % 5 === 2 ? 300 : 0;
  const discountPrice = type === 1 ? 1000 : 0;
  const pointPrice = i % 6 === 3 ? 200 : 0;
  const adjustPrice = i === 2 ? -250 : 0;
  const payPrice = totalPrice + deliveryPrice + adjustPrice - couponPrice - vipPrice - discountPrice - pointPrice;
  const storeId = deliveryType === DELIVERY_TYPE.pickUp ? STORES[i % STORES.length]! : null;
  return {
    id,
    no: `T2026${pad(2, 2)}${pad(1 + (i % 28), 2)}${pad(100000 + id * 37, 6)}`,
    createTime,
    payTime,
    terminal: TERMINALS[i % TERMINALS.length],
    type,
    status,
    payStatus: paid,
    payChannelCode: paid ? CHANNELS[i % CHANNELS.length] : '',
    payOrderId: paid ? 3000 + id : null,
    userId: member.id,
    userRemark: i % 3 === 0 ? '请在工作日送到学生公寓' : '',
    remark: i % 7 === 0 ? '老客户，优先处理' : '',
    brokerageUserId: i % 4 === 0 ? MEMBERS[(i + 5) % MEMBERS.length]!.id : null,
    deliveryType,
    logisticsId,
    logisticsNo: logisticsId ? `SF${pad(140000000 + id * 1311, 12)}` : '',
    deliveryTime,
    receiveTime: express && status === ORDER_STATUS.completed ? finishTime : null,
    finishTime,
    cancelTime: status === ORDER_STATUS.cancelled ? createTime + 30 * 60_000 : null,
    receiverName: member.name || member.nickname,
    receiverMobile: member.mobile,
    receiverAreaId: [110101, 440305, 330106, 510107][i % 4],
    receiverDetailAddress: `学府路 ${i + 1} 号 学生公寓 ${(i % 6) + 1} 栋 ${100 + i} 室`,
    pickUpStoreId: storeId,
    pickUpVerifyCode: storeId ? `${pad(800100 + id * 13, 8)}` : '',
    storeStaffId: null,
    productCount: items.reduce((sum, item) => sum + item.count, 0),
    totalPrice, deliveryPrice, adjustPrice, couponPrice, vipPrice, discountPrice, pointPrice, payPrice,
    refundPrice: 0,
    items,
    logs: logsOf(status, deliveryType, createTime, payTime, deliveryTime, finishTime),
  };
});

// The items under an after-sale carry its mark.
for (const [orderIndex, itemIndex, status] of AFTER_SALE_ITEMS) {
  const item = (ORDERS[orderIndex]!.items as Array<{ afterSaleStatus: number }>)[itemIndex]!;
  item.afterSaleStatus = itemAfterSale(status);
}

export const AFTER_SALES = AFTER_SALE_ITEMS.map(([orderIndex, itemIndex, status, type, way], i) => {
  const order = ORDERS[orderIndex]!;
  const item = (order.items as Array<ItemSnapshot & { id: number; count: number; payPrice: number }>)[itemIndex]!;
  const createTime = Number(order.createTime) + 2 * 86_400_000 + i * 60_000;
  const logs: Array<{ id: number; userType: number; content: string; createTime: number }> = [{ id: 1, userType: USER_TYPE.member, content: `用户申请售后：${REASONS[i % REASONS.length]!}`, createTime }];
  if (status !== AFTER_SALE_STATUS.applied && status !== AFTER_SALE_STATUS.buyerCancelled) {
    logs.push({ id: 2, userType: USER_TYPE.admin, content: status === AFTER_SALE_STATUS.sellerDisagreed ? '商家拒绝售后' : '商家同意售后', createTime: createTime + 3_600_000 });
  }
  if (status === AFTER_SALE_STATUS.buyerCancelled) logs.push({ id: 2, userType: USER_TYPE.member, content: '用户取消售后', createTime: createTime + 3_600_000 });
  return {
    id: i + 1,
    no: `R2026${pad(3, 2)}${pad(200000 + i * 53, 6)}`,
    orderId: order.id,
    orderNo: order.no,
    orderItemId: item.id,
    userId: order.userId,
    status,
    type,
    way,
    refundPrice: item.payPrice,
    applyReason: REASONS[i % REASONS.length],
    applyDescription: i % 2 === 0 ? '包装已拆开，但未使用' : '',
    applyPicUrls: i % 3 === 0 ? [{ url: '/static/mall/after-sale-1.png' }, { url: '/static/mall/after-sale-2.png' }] : [],
    auditReason: status === AFTER_SALE_STATUS.sellerDisagreed ? '商品已拆封使用，不支持退款' : '',
    spuId: item.spuId,
    spuName: item.spuName,
    skuId: item.skuId,
    picUrl: item.picUrl,
    properties: item.properties,
    count: item.count,
    createTime,
    logs,
  };
});
