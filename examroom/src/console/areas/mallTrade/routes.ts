import type { RequestContext, Route } from '../../../http/types.js';
import { refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import type { Identity } from '../../identity.js';
import { idOf, type ConsoleTable } from '../../table.js';
import { formatTime, parseTime } from '../../times.js';
import type { Row } from '../../types.js';
import { areaNameOf } from '../crm/people.js';
import { AFTER_SALE_STATUS, DELIVERY_TYPE, ITEM_AFTER_SALE, ORDER_STATUS, USER_TYPE } from './samples.js';
import { AFTER_SALE_PREFIX, ORDER_PREFIX } from './tables.js';
import { consoleRoute, jsonBody as body, type Json } from '../../endpoints.js';

type Item = Json & { id: number; afterSaleStatus: number };
type Log = { id: number; userType: number; content: string; createTime: number };

const STORE_PREFIX = '/trade/delivery/pick-up-store';
const EXPRESS_PREFIX = '/trade/delivery/express';
const MEMBER_PREFIX = '/member/user';

function route(state: ServerState, method: string, path: string, right: string, handler: (ctx: RequestContext, identity: Identity) => unknown): Route {
  return consoleRoute(state, method, path, right, handler);
}

function integer(value: unknown, label: string): number {
  if (typeof value !== 'number' || !Number.isInteger(value)) refuse(CONSOLE_CODES.invalid, `${label}必须是整数，收到 ${JSON.stringify(value)}`);
  return value;
}

function text(value: unknown, message: string): string {
  if (typeof value !== 'string' || value.trim() === '') refuse(CONSOLE_CODES.invalid, message);
  return value.trim();
}

/** Values of a list parameter as the client's encoder sends it: name, name[] or name[0], name[1], … */
function listParam(ctx: RequestContext, name: string): string[] {
  const indexed: string[] = [];
  for (let i = 0; ; i++) {
    const value = ctx.query(`${name}[${i}]`);
    if (value === undefined) break;
    indexed.push(value);
  }
  return [...ctx.queryAll(name), ...ctx.queryAll(`${name}[]`), ...indexed].filter((v) => v !== '');
}

/** Reads the trade tables and the tables of the areas it refers to (members, stores, express companies). */
class TradeBook {
  constructor(private readonly state: ServerState) {}

  get orders(): ConsoleTable {
    return this.state.console.mustTable(ORDER_PREFIX);
  }

  get afterSales(): ConsoleTable {
    return this.state.console.mustTable(AFTER_SALE_PREFIX);
  }

  private row(prefix: string, id: unknown): Row | undefined {
    if (id === null || id === undefined) return undefined;
    return this.state.console.table(prefix)?.find((r) => r.id === Number(id));
  }

  member(id: unknown): Json | undefined {
    const m = this.row(MEMBER_PREFIX, id);
    return m ? { id: m.id, nickname: m.nickname, avatar: m.avatar, mobile: m.mobile } : undefined;
  }

  store(id: unknown): Row | undefined {
    return this.row(STORE_PREFIX, id);
  }

  express(id: unknown): Row | undefined {
    return this.row(EXPRESS_PREFIX, id);
  }

  staffName(id: unknown): string {
    if (id === null || id === undefined) return '';
    return this.state.console.table('/system/user')?.find((u) => u.id === Number(id))?.nickname as string ?? this.state.console.account(Number(id))?.nickname ?? '';
  }

  /** An order as the pages read it: its buyer, promoter, area name and verifier filled in. */
  view(order: Row): Json {
    return {
      ...order,
      user: this.member(order.userId) ?? null,
      brokerageUser: this.member(order.brokerageUserId) ?? null,
      receiverAreaName: areaNameOf(order.receiverAreaId),
      storeStaffName: this.staffName(order.storeStaffId),
    };
  }

  order(id: unknown): Row {
    return this.orders.get(idOf(id, 'id'));
  }

  byCode(code: string): Row | undefined {
    return this.orders.find((o) => o.pickUpVerifyCode === code && code !== '');
  }

  addLog(table: ConsoleTable, row: Row, content: string): void {
    const logs = [...((row.logs as Log[] | undefined) ?? [])];
    logs.push({ id: logs.length + 1, userType: USER_TYPE.admin, content, createTime: Date.now() });
    table.patch(row.id, { logs });
  }

  markItem(orderId: number, itemId: unknown, afterSaleStatus: number): void {
    const order = this.orders.find((o) => o.id === orderId);
    if (!order) return;
    const items = (order.items as Item[]).map((item) => (item.id === itemId ? { ...item, afterSaleStatus } : item));
    this.orders.patch(order.id, { items });
  }

  /** The orders a list query admits, newest first. */
  filtered(ctx: RequestContext): Row[] {
    const equal = (name: string, field = name) => {
      const wanted = ctx.query(name);
      return wanted === undefined || wanted === '' ? undefined : (row: Row) => String(row[field] ?? '') === wanted;
    };
    const contains = (wanted: string | undefined, value: (row: Row) => unknown) =>
      wanted === undefined || wanted === '' ? undefined : (row: Row) => String(value(row) ?? '').includes(wanted);
    const stores = listParam(ctx, 'pickUpStoreId');
    const [from, to] = [ctx.query('createTime[0]') ?? ctx.queryAll('createTime')[0], ctx.query('createTime[1]') ?? ctx.queryAll('createTime')[1]];
    const tests = [
      equal('status'), equal('payChannelCode'), equal('terminal'), equal('type'), equal('deliveryType'), equal('logisticsId'), equal('pickUpVerifyCode'),
      equal('userId'),
      contains(ctx.query('no'), (r) => r.no),
      contains(ctx.query('userNickname'), (r) => this.member(r.userId)?.nickname),
      contains(ctx.query('userMobile'), (r) => this.member(r.userId)?.mobile),
      stores.length > 0 ? (r: Row) => stores.includes(String(r.pickUpStoreId)) : undefined,
      from ? (r: Row) => Number(r.createTime) >= (parseTime(from) ?? -Infinity) : undefined,
      to ? (r: Row) => Number(r.createTime) <= (parseTime(to) ?? Infinity) : undefined,
    ].filter((t): t is (row: Row) => boolean => t !== undefined);
    return this.orders.all().filter((row) => tests.every((t) => t(row))).sort((a, b) => Number(b.createTime) - Number(a.createTime));
  }
}

function pageOf<T>(ctx: RequestContext, rows: T[]): { list: T[]; total: number } {
  const pageNo = Math.max(1, Number(ctx.query('pageNo') ?? 1) || 1);
  const pageSize = Math.min(200, Math.max(1, Number(ctx.query('pageSize') ?? 10) || 10));
  return { list: rows.slice((pageNo - 1) * pageSize, pageNo * pageSize), total: rows.length };
}

/** The buyer's express track, as the carrier would report it from the shipping time on. */
function trackOf(order: Row, carrier: string): Array<{ time: string; content: string }> {
  const shipped = Number(order.deliveryTime);
  const steps = [
    [0, `【${carrier}】您的快件已由商家交付揽收`],
    [6, `【${carrier}】快件已到达转运中心`],
    [20, `【${carrier}】快件已到达目的地网点，正在派送`],
  ] as const;
  return steps
    .filter(([hours]) => shipped + hours * 3_600_000 <= Date.now())
    .map(([hours, content]) => ({ time: formatTime(shipped + hours * 3_600_000), content }))
    .reverse();
}

function orderRoutes(state: ServerState, book: TradeBook): Route[] {
  const mustBe = (order: Row, status: number, message: string) => {
    if (order.status !== status) refuse(CONSOLE_CODES.invalid, message);
  };
  /** Only staff bound to the order's store may verify its pick-up. */
  const pickUp = (order: Row | undefined, identity: Identity) => {
    if (!order) refuse(CONSOLE_CODES.notFound, '未查询到订单');
    if (order.deliveryType !== DELIVERY_TYPE.pickUp || order.status !== ORDER_STATUS.undelivered) refuse(CONSOLE_CODES.invalid, '订单不是待核销状态');
    const store = book.store(order.pickUpStoreId);
    const staff = (store?.verifyUserIds as number[] | undefined) ?? [];
    if (store && !staff.includes(identity.userId)) refuse(CONSOLE_CODES.forbidden, '当前登录人不是该自提门店的核销员');
    book.orders.patch(order.id, { status: ORDER_STATUS.completed, storeStaffId: identity.userId, finishTime: Date.now() });
    book.addLog(book.orders, book.orders.get(order.id), '门店核销');
    return true;
  };
  return [
    route(state, 'GET', `${ORDER_PREFIX}/page`, 'trade:order:query', (ctx) => {
      const page = pageOf(ctx, book.filtered(ctx));
      return { ...page, list: page.list.map((o) => book.view(o)) };
    }),
    route(state, 'GET', `${ORDER_PREFIX}/summary`, 'trade:order:query', (ctx) => {
      const orders = book.filtered(ctx);
      const ids = new Set(orders.map((o) => o.id));
      const refunds = book.afterSales.all().filter((a) => ids.has(Number(a.orderId)) && a.status === AFTER_SALE_STATUS.refunded);
      return {
        orderCount: orders.length,
        orderPayPrice: orders.filter((o) => o.payStatus === true).reduce((sum, o) => sum + Number(o.payPrice), 0),
        afterSaleCount: refunds.length,
        afterSalePrice: refunds.reduce((sum, a) => sum + Number(a.refundPrice), 0),
      };
    }),
    route(state, 'GET', `${ORDER_PREFIX}/get-detail`, 'trade:order:query', (ctx) => {
      const order = book.orders.find((o) => o.id === Number(ctx.query('id')));
      return order ? book.view(order) : null;
    }),
    route(state, 'GET', `${ORDER_PREFIX}/get-express-track-list`, 'trade:order:query', (ctx) => {
      const order = book.order(ctx.query('id'));
      if (!order.logisticsId) return [];
      return trackOf(order, String(book.express(order.logisticsId)?.name ?? '快递'));
    }),
    route(state, 'PUT', `${ORDER_PREFIX}/delivery`, 'trade:order:update', (ctx) => {
      const input = body(ctx);
      const order = book.order(input.id);
      if (order.deliveryType !== DELIVERY_TYPE.express) refuse(CONSOLE_CODES.invalid, '订单不是快递发货，无法发货');
      mustBe(order, ORDER_STATUS.undelivered, '订单不处于待发货状态');
      const logisticsId = integer(input.logisticsId, '物流公司');
      let logisticsNo = '';
      if (logisticsId !== 0) {
        if (state.console.table(EXPRESS_PREFIX) && !book.express(logisticsId)) refuse(CONSOLE_CODES.notFound, '物流公司不存在');
        logisticsNo = text(input.logisticsNo, '物流单号不能为空');
      }
      book.orders.patch(order.id, { status: ORDER_STATUS.delivered, logisticsId, logisticsNo, deliveryTime: Date.now() });
      book.addLog(book.orders, book.orders.get(order.id), logisticsId === 0 ? '商家已发货（无需物流）' : '商家已发货');
      return true;
    }),
    route(state, 'PUT', `${ORDER_PREFIX}/update-remark`, 'trade:order:update', (ctx) => {
      const input = body(ctx);
      const order = book.order(input.id);
      book.orders.patch(order.id, { remark: typeof input.remark === 'string' ? input.remark : '' });
      return true;
    }),
    route(state, 'PUT', `${ORDER_PREFIX}/update-price`, 'trade:order:update', (ctx) => {
      const input = body(ctx);
      const order = book.order(input.id);
      mustBe(order, ORDER_STATUS.unpaid, '订单已支付，不允许调价');
      const adjustPrice = integer(input.adjustPrice, '订单调价');
      const payPrice = Number(order.payPrice) - Number(order.adjustPrice) + adjustPrice;
      if (payPrice <= 0) refuse(CONSOLE_CODES.invalid, '调价后的应付金额必须大于 0');
      book.orders.patch(order.id, { adjustPrice, payPrice });
      book.addLog(book.orders, book.orders.get(order.id), `商家调价 ${(adjustPrice / 100).toFixed(2)} 元`);
      return true;
    }),
    route(state, 'PUT', `${ORDER_PREFIX}/update-address`, 'trade:order:update', (ctx) => {
      const input = body(ctx);
      const order = book.order(input.id);
      if (order.deliveryType !== DELIVERY_TYPE.express) refuse(CONSOLE_CODES.invalid, '自提订单没有收货地址');
      mustBe(order, ORDER_STATUS.undelivered, '订单已发货，不允许修改收货地址');
      const receiverAreaId = idOf(input.receiverAreaId, '所在地');
      if (!areaNameOf(receiverAreaId)) refuse(CONSOLE_CODES.invalid, '所在地不存在');
      book.orders.patch(order.id, {
        receiverName: text(input.receiverName, '收件人不能为空'),
        receiverMobile: text(input.receiverMobile, '手机号不能为空'),
        receiverAreaId,
        receiverDetailAddress: text(input.receiverDetailAddress, '详细地址不能为空'),
      });
      book.addLog(book.orders, book.orders.get(order.id), '商家修改收货地址');
      return true;
    }),
    route(state, 'PUT', `${ORDER_PREFIX}/pick-up-by-id`, 'trade:order:pick-up', (ctx, identity) => pickUp(book.order(ctx.query('id')), identity)),
    route(state, 'PUT', `${ORDER_PREFIX}/pick-up-by-verify-code`, 'trade:order:pick-up', (ctx, identity) =>
      pickUp(book.byCode(ctx.query('pickUpVerifyCode') ?? ''), identity)),
    route(state, 'GET', `${ORDER_PREFIX}/get-by-pick-up-verify-code`, 'trade:order:query', (ctx) => {
      const order = book.byCode(ctx.query('pickUpVerifyCode') ?? '');
      return order ? book.view(order) : null;
    }),
  ];
}

/** [action, allowed from, next state (by way for agree), log line] */
function afterSaleRoutes(state: ServerState, book: TradeBook): Route[] {
  const change = (id: unknown, from: number, refusal: string, apply: (row: Row) => Json, log: string) => {
    const row = book.afterSales.get(idOf(id, 'id'));
    if (row.status !== from) refuse(CONSOLE_CODES.invalid, refusal);
    book.afterSales.patch(row.id, apply(row));
    book.addLog(book.afterSales, book.afterSales.get(row.id), log);
    return true;
  };
  const release = (row: Row) => book.markItem(Number(row.orderId), row.orderItemId, ITEM_AFTER_SALE.none);
  return [
    route(state, 'GET', `${AFTER_SALE_PREFIX}/page`, 'trade:after-sale:query', (ctx) => {
      const page = book.afterSales.page(ctx);
      return { ...page, list: page.list.map((a) => ({ ...a, user: book.member(a.userId) ?? null })) };
    }),
    route(state, 'GET', `${AFTER_SALE_PREFIX}/get-detail`, 'trade:after-sale:query', (ctx) => {
      const row = book.afterSales.find((a) => a.id === Number(ctx.query('id')));
      if (!row) return null;
      const order = book.orders.find((o) => o.id === row.orderId);
      const orderItem = (order?.items as Item[] | undefined)?.find((item) => item.id === row.orderItemId) ?? null;
      return { ...row, user: book.member(row.userId) ?? null, order: order ? book.view(order) : null, orderItem };
    }),
    route(state, 'PUT', `${AFTER_SALE_PREFIX}/agree`, 'trade:after-sale:agree', (ctx) =>
      change(ctx.query('id'), AFTER_SALE_STATUS.applied, '售后状态不是「申请售后」，不能同意',
        // A refund without a return goes straight to the refund; a return waits for the goods.
        (row) => ({ status: row.way === 10 ? AFTER_SALE_STATUS.awaitingRefund : AFTER_SALE_STATUS.awaitingReturn }), '商家同意售后')),
    route(state, 'PUT', `${AFTER_SALE_PREFIX}/disagree`, 'trade:after-sale:disagree', (ctx) => {
      const input = body(ctx);
      const auditReason = text(input.auditReason, '审批备注不能为空');
      return change(input.id, AFTER_SALE_STATUS.applied, '售后状态不是「申请售后」，不能拒绝', (row) => {
        release(row);
        return { status: AFTER_SALE_STATUS.sellerDisagreed, auditReason };
      }, `商家拒绝售后：${auditReason}`);
    }),
    route(state, 'PUT', `${AFTER_SALE_PREFIX}/receive`, 'trade:after-sale:receive', (ctx) =>
      change(ctx.query('id'), AFTER_SALE_STATUS.awaitingReceipt, '售后状态不是「商家待收货」，不能确认收货', () => ({ status: AFTER_SALE_STATUS.awaitingRefund }), '商家确认收货')),
    route(state, 'PUT', `${AFTER_SALE_PREFIX}/refuse`, 'trade:after-sale:receive', (ctx) =>
      change(ctx.query('id'), AFTER_SALE_STATUS.awaitingReceipt, '售后状态不是「商家待收货」，不能拒绝收货', (row) => {
        release(row);
        return { status: AFTER_SALE_STATUS.sellerRefused };
      }, '商家拒绝收货')),
    route(state, 'PUT', `${AFTER_SALE_PREFIX}/refund`, 'trade:after-sale:refund', (ctx) =>
      change(ctx.query('id'), AFTER_SALE_STATUS.awaitingRefund, '售后状态不是「等待退款」，不能退款', (row) => {
        book.markItem(Number(row.orderId), row.orderItemId, ITEM_AFTER_SALE.refunded);
        const order = book.orders.find((o) => o.id === row.orderId);
        if (order) book.orders.patch(order.id, { refundPrice: Number(order.refundPrice ?? 0) + Number(row.refundPrice) });
        return { status: AFTER_SALE_STATUS.refunded };
      }, '商家退款成功')),
  ];
}

export function mallTradeRoutes(state: ServerState): Route[] {
  const book = new TradeBook(state);
  return [...orderRoutes(state, book), ...afterSaleRoutes(state, book)];
}
