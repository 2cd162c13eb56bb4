import { HttpError, type RequestContext, type Route } from '../../../http/types.js';
import { refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { idOf, type ConsoleTable } from '../../table.js';
import type { Row } from '../../types.js';
import { DEMO_PRODUCTS } from './samples.js';
import { consoleRoute, jsonBody as body, type Json } from '../../endpoints.js';

const ORDER_WAITING = 0;
const ORDER_PAID = 10;
const ORDER_CLOSED = 20;
/** App of the demo pages' orders and transfers. */
const DEMO_PAY_APP = 1;
const DEMO_TRANSFER_APP = 2;

/** What a waiting order becomes after a number of polls (GET …/get without `sync`), set by tests. */
export interface OrderPlan {
  status: typeof ORDER_PAID | typeof ORDER_CLOSED;
  afterPolls: number;
}

const plans = new WeakMap<ServerState, Map<number, OrderPlan>>();

export function orderPlans(state: ServerState): Map<number, OrderPlan> {
  let map = plans.get(state);
  if (!map) plans.set(state, (map = new Map()));
  return map;
}

function table(state: ServerState, prefix: string): ConsoleTable {
  return state.console.mustTable(prefix);
}

function route(state: ServerState, method: string, path: string, right: string | undefined, handler: (ctx: RequestContext) => unknown): Route {
  return consoleRoute(state, method, `/pay${path}`, right, handler);
}

/** The channel's configuration must arrive as JSON text of an object, as the server stores it. */
function configText(value: unknown): string {
  if (typeof value !== 'string') refuse(CONSOLE_CODES.invalid, '渠道配置应为 JSON 文本');
  let parsed: unknown;
  try {
    parsed = JSON.parse(value);
  } catch {
    refuse(CONSOLE_CODES.invalid, '渠道配置不是有效的 JSON');
  }
  if (!parsed || typeof parsed !== 'object' || Array.isArray(parsed)) refuse(CONSOLE_CODES.invalid, '渠道配置应为 JSON 对象');
  return value;
}

function enabledChannel(state: ServerState, appId: number, code: string): Row {
  const channel = table(state, '/pay/channel').find((c) => c.appId === appId && c.code === code);
  if (!channel) refuse(CONSOLE_CODES.invalid, `支付渠道(${code})的配置不存在`);
  if (channel.status !== 0) refuse(CONSOLE_CODES.invalid, `支付渠道(${code})处于关闭状态`);
  return channel;
}

/** Marks an order paid or closed; a paid demo order follows its payment order. */
export function settleOrder(state: ServerState, order: Row, status: number, channelCode?: string): void {
  const now = Date.now();
  table(state, '/pay/order').patch(order.id, {
    status,
    ...(channelCode ? { channelCode } : {}),
    ...(status === ORDER_PAID ? { successTime: now, no: order.no || `P${now}`, channelOrderNo: `C${now}` } : {}),
    updateTime: now,
  });
  if (status !== ORDER_PAID) return;
  const demo = table(state, '/pay/demo-order').find((d) => d.payOrderId === order.id);
  if (demo) table(state, '/pay/demo-order').patch(demo.id, { payStatus: true, payTime: now });
}

/** The submit reply per channel: QR text, a provider page, "app", or paid at once (mock, wallet). */
function submitReply(state: ServerState, order: Row, code: string, extras: Json | undefined): Json {
  const no = `P${order.id}${Date.now()}`;
  switch (code) {
    case 'mock':
    case 'wallet':
      settleOrder(state, order, ORDER_PAID, code);
      return { status: ORDER_PAID, displayMode: 'url', displayContent: '' };
    case 'alipay_pc':
      return { status: ORDER_WAITING, displayMode: 'url', displayContent: `https://openapi.alipay.com/gateway.do?out_trade_no=${no}` };
    case 'alipay_wap':
    case 'alipay_qr':
      return { status: ORDER_WAITING, displayMode: 'qr_code', displayContent: `https://qr.alipay.com/${no}` };
    case 'wx_native':
      return { status: ORDER_WAITING, displayMode: 'qr_code', displayContent: `weixin://wxpay/bizpayurl?pr=${no}` };
    case 'alipay_app':
    case 'wx_app':
      return { status: ORDER_WAITING, displayMode: 'app', displayContent: '' };
    case 'alipay_bar':
    case 'wx_bar': {
      const key = code === 'alipay_bar' ? 'auth_code' : 'authCode';
      if (!extras || typeof extras[key] !== 'string' || extras[key] === '') refuse(CONSOLE_CODES.invalid, `条码支付缺少 ${key}`);
      return { status: ORDER_WAITING, displayMode: 'form', displayContent: '' };
    }
    default:
      return refuse(CONSOLE_CODES.invalid, `不支持的支付渠道：${code}`);
  }
}

function orderRoutes(state: ServerState): Route[] {
  const orders = () => table(state, '/pay/order');
  return [
    route(state, 'GET', '/order/get', 'pay:order:query', (ctx) => {
      const order = orders().find((o) => o.id === idOf(ctx.query('id'), 'id'));
      if (!order) return null;
      const plan = orderPlans(state).get(order.id);
      if (plan && ctx.query('sync') === undefined && order.status === ORDER_WAITING) {
        plan.afterPolls -= 1;
        if (plan.afterPolls <= 0) {
          orderPlans(state).delete(order.id);
          settleOrder(state, order, plan.status);
        }
      }
      return orders().get(order.id);
    }),
    route(state, 'GET', '/order/get-detail', 'pay:order:query', (ctx) => orders().get(idOf(ctx.query('id'), 'id'))),
    route(state, 'POST', '/order/submit', undefined, (ctx) => {
      const input = body(ctx);
      const order = orders().get(idOf(input.id, 'id'));
      if (order.status === ORDER_PAID) refuse(CONSOLE_CODES.invalid, '支付订单已支付，请刷新页面');
      if (order.status !== ORDER_WAITING) refuse(CONSOLE_CODES.invalid, '支付订单不处于待支付');
      const code = String(input.channelCode ?? '');
      enabledChannel(state, Number(order.appId), code);
      const extras = input.channelExtras as Json | undefined;
      return submitReply(state, order, code, extras);
    }),
  ];
}

function appRoutes(state: ServerState): Route[] {
  const channels = () => table(state, '/pay/channel');
  return [
    route(state, 'GET', '/app/page', 'pay:app:query', (ctx) => {
      const page = table(state, '/pay/app').page(ctx);
      const configured = channels().all();
      return { ...page, list: page.list.map((app) => ({ ...app, channelCodes: configured.filter((c) => c.appId === app.id).map((c) => c.code) })) };
    }),
    route(state, 'GET', '/channel/get', 'pay:channel:query', (ctx) => {
      const appId = idOf(ctx.query('appId'), 'appId');
      const code = ctx.query('code') ?? '';
      return channels().find((c) => c.appId === appId && c.code === code) ?? null;
    }),
    route(state, 'POST', '/channel/create', 'pay:channel:create', (ctx) => {
      const input = body(ctx);
      const appId = idOf(input.appId, 'appId');
      table(state, '/pay/app').get(appId);
      if (channels().find((c) => c.appId === appId && c.code === input.code)) refuse(CONSOLE_CODES.duplicate, '已存在相同的渠道');
      return channels().create({ ...input, config: configText(input.config) });
    }),
    route(state, 'PUT', '/channel/update', 'pay:channel:update', (ctx) => {
      const input = body(ctx);
      const existing = channels().get(idOf(input.id, 'id'));
      channels().update({ ...input, appId: existing.appId, code: existing.code, config: configText(input.config) });
      return true;
    }),
  ];
}

function recordRoutes(state: ServerState): Route[] {
  return [
    route(state, 'GET', '/notify/get-detail', 'pay:notify:query', (ctx) => table(state, '/pay/notify').get(idOf(ctx.query('id'), 'id'))),
    route(state, 'GET', '/wallet/get', 'pay:wallet:query', (ctx) => {
      const wallets = table(state, '/pay/wallet');
      const userId = ctx.query('userId');
      if (userId !== undefined && userId !== '') {
        const wallet = wallets.find((w) => w.userId === idOf(userId, 'userId'));
        if (!wallet) refuse(CONSOLE_CODES.notFound, `用户(${userId})的钱包不存在`);
        return wallet;
      }
      return wallets.get(idOf(ctx.query('id'), 'id'));
    }),
  ];
}

function demoRoutes(state: ServerState): Route[] {
  const demos = () => table(state, '/pay/demo-order');
  return [
    route(state, 'POST', '/demo-order/create', undefined, (ctx) => {
      const spuId = Number(body(ctx).spuId);
      const product = DEMO_PRODUCTS.find(([id]) => id === spuId);
      if (!product) refuse(CONSOLE_CODES.invalid, `商品(${String(spuId)})不存在`);
      const [, spuName, price] = product;
      const id = demos().create({ userId: 1, spuId, spuName, price, refundPrice: 0, payStatus: false });
      const now = Date.now();
      const payOrderId = table(state, '/pay/order').create({
        appId: DEMO_PAY_APP, appName: '课程商城', merchantOrderId: String(id), no: '', channelOrderNo: '', channelUserId: '', channelCode: '',
        status: ORDER_WAITING, price, refundPrice: 0, channelFeePrice: 0, channelFeeRate: 0, subject: spuName, body: `示例商品：${spuName}`,
        userIp: '127.0.0.1', notifyUrl: '', expireTime: now + 2 * 3_600_000, updateTime: now, extension: { channelNotifyData: '' },
      });
      demos().patch(id, { payOrderId });
      return id;
    }),
    route(state, 'PUT', '/demo-order/refund', undefined, (ctx) => {
      const demo = demos().get(idOf(ctx.query('id'), 'id'));
      if (demo.payStatus !== true) refuse(CONSOLE_CODES.invalid, '示例订单未支付，无法退款');
      if (demo.payRefundId) refuse(CONSOLE_CODES.invalid, '示例订单已发起退款');
      const order = table(state, '/pay/order').get(Number(demo.payOrderId));
      const now = Date.now();
      const refundId = table(state, '/pay/refund').create({
        appId: order.appId, appName: order.appName, merchantOrderId: order.merchantOrderId, merchantRefundId: `${String(demo.id)}-refund`,
        no: `R${now}`, channelOrderNo: order.channelOrderNo, channelRefundNo: `CR${now}`, channelCode: order.channelCode, status: 10,
        payPrice: order.price, refundPrice: order.price, reason: '想退钱', userIp: '127.0.0.1', notifyUrl: '', successTime: now, updateTime: now,
      });
      table(state, '/pay/order').patch(order.id, { refundPrice: order.price });
      demos().patch(demo.id, { payRefundId: refundId, refundTime: now, refundPrice: order.price });
      return true;
    }),
    route(state, 'POST', '/transfer/create', 'pay:transfer:create', (ctx) => {
      const input = body(ctx);
      if (typeof input.merchantTransferId !== 'string' || input.merchantTransferId === '') refuse(CONSOLE_CODES.invalid, '商户转账单编号应为文本');
      const transfers = table(state, '/pay/transfer');
      if (transfers.find((t) => t.merchantTransferId === input.merchantTransferId)) refuse(CONSOLE_CODES.duplicate, '转账单已存在');
      const channelCode = String(input.channelCode ?? '');
      if (!channelCode) refuse(CONSOLE_CODES.invalid, '转账渠道不能为空');
      const now = Date.now();
      const appId = input.appId === undefined || input.appId === null ? DEMO_TRANSFER_APP : idOf(input.appId, 'appId');
      const id = transfers.create({
        ...input, appId, channelCode, status: 10, no: `T${now}`, channelTransferNo: `CT${now}`, userIp: '127.0.0.1', notifyUrl: '', successTime: now,
      });
      const demo = table(state, '/pay/demo-transfer').find((d) => String(d.id) === input.merchantTransferId);
      if (demo) table(state, '/pay/demo-transfer').patch(demo.id, { transferStatus: 10, payTransferId: id, payChannelCode: channelCode, transferTime: now });
      return id;
    }),
  ];
}

export function payRoutes(state: ServerState): Route[] {
  return [...appRoutes(state), ...orderRoutes(state), ...recordRoutes(state), ...demoRoutes(state)];
}

/** Test set-up: a waiting order that turns paid or closed after a number of polls. */
export function payControlRoutes(state: ServerState): Route[] {
  return [
    {
      method: 'POST',
      path: '/console/pay/orders',
      handler: (ctx) => {
        const input = ctx.json<{ subject?: string; price?: number; status?: number; afterPolls?: number; orderStatus?: number }>();
        if (input.status !== undefined && input.status !== ORDER_PAID && input.status !== ORDER_CLOSED) throw new HttpError(400, 'status must be 10 or 20');
        const now = Date.now();
        const id = table(state, '/pay/order').create({
          appId: DEMO_PAY_APP, appName: '课程商城', merchantOrderId: `T${now}`, no: '', channelOrderNo: '', channelUserId: '', channelCode: '',
          status: input.orderStatus ?? ORDER_WAITING, price: input.price ?? 1234, refundPrice: 0, channelFeePrice: 0, channelFeeRate: 0,
          subject: input.subject ?? 'Python 程序设计（网课）', body: '课程报名', userIp: '127.0.0.1', notifyUrl: '', expireTime: now + 3_600_000,
          updateTime: now, extension: { channelNotifyData: '' },
        });
        if (input.status !== undefined) orderPlans(state).set(id, { status: input.status, afterPolls: input.afterPolls ?? 1 });
        return { body: { id } };
      },
    },
  ];
}
