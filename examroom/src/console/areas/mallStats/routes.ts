import ExcelJS from 'exceljs';

import type { Reply, RequestContext, Route } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { fileReply, XLSX_TYPE } from '../../export.js';
import { identify, requirePermission } from '../../identity.js';
import { parseTime } from '../../times.js';
import {
  countBy, dateText, dayWindow, daysOf, memberAnalyse, memberAreas, memberCounts, memberSummary, monthText, monthWindow,
  orderCounters, orderSummary, previousWindow, productFigures, productRank, tradeAmounts, type Window,
} from './figures.js';
import { sourcesOf, type Sources } from './sources.js';

const DAY = 86_400_000;

/** A GET whose handler reads the current tables; its result is sent in an envelope. */
function route(state: ServerState, path: string, right: string, handler: (ctx: RequestContext, s: Sources) => unknown): Route {
  return fileRoute(state, path, right, (ctx, s) => Promise.resolve(ok(handler(ctx, s))));
}

/** A GET whose handler makes the whole reply (a file download). */
function fileRoute(state: ServerState, path: string, right: string, handler: (ctx: RequestContext, s: Sources) => Promise<Reply>): Route {
  return {
    method: 'GET',
    path: `${API_PREFIX}${path}`,
    handler: (ctx) => {
      requirePermission(identify(state, ctx), right);
      return handler(ctx, sourcesOf(state));
    },
  };
}

function timeParam(value: string | undefined, name: string): number {
  const time = parseTime(value);
  if (time === undefined) refuse(CONSOLE_CODES.invalid, `参数 ${name} 应为 "YYYY-MM-DD HH:mm:ss" 格式的时间，收到 ${value ?? '空'}`);
  return time;
}

/** The `times` pair of a statistics query (times[0] and times[1], or times given twice). */
function timesOf(ctx: RequestContext): Window {
  const indexed = [ctx.query('times[0]'), ctx.query('times[1]')];
  const plain = ctx.queryAll('times').length > 0 ? ctx.queryAll('times') : ctx.queryAll('times[]');
  const [from, to] = indexed.some((v) => v !== undefined) ? indexed : [plain[0], plain[1]];
  const w = { from: timeParam(from, 'times[0]'), to: timeParam(to, 'times[1]') };
  if (w.from > w.to) refuse(CONSOLE_CODES.invalid, '统计时间的开始不能晚于结束');
  return w;
}

const today = (): Window => dayWindow(new Date());
const yesterday = (): Window => dayWindow(new Date(Date.now() - DAY));

/** Same date one month earlier (the month's last day when the date does not exist there). */
function monthBefore(day: Date): Date {
  const last = new Date(day.getFullYear(), day.getMonth(), 0).getDate();
  return new Date(day.getFullYear(), day.getMonth() - 1, Math.min(day.getDate(), last));
}

/** The trend rows, newest first: days (or months for a year) against the matching day (month) of the previous period. */
function trendRows(s: Sources, type: number, w: Window) {
  if (type === 365) {
    const year = new Date(w.from).getFullYear();
    return Array.from({ length: 12 }, (_, month) => ({
      value: { date: monthText(year, month), ...orderSummary(s, monthWindow(year, month)) },
      reference: { date: monthText(year - 1, month), ...orderSummary(s, monthWindow(year - 1, month)) },
    })).reverse();
  }
  const days = daysOf(w);
  const before = (day: Date): Date =>
    type === 30 ? monthBefore(day) : new Date(day.getFullYear(), day.getMonth(), day.getDate() - (type === 7 ? 7 : days.length));
  return days
    .map((day) => ({
      value: { date: dateText(day), ...orderSummary(s, dayWindow(day)) },
      reference: { date: dateText(before(day)), ...orderSummary(s, dayWindow(before(day))) },
    }))
    .reverse();
}

const SORTABLE = ['browseCount', 'browseUserCount', 'cartCount', 'orderCount', 'orderPayCount', 'orderPayPrice', 'favoriteCount', 'browseConvertPercent'];

function wholeParam(value: string | undefined, name: string, fallback: number, max: number): number {
  if (value === undefined || value === '') return fallback;
  const n = Number(value);
  if (!Number.isInteger(n) || n < 1 || n > max) refuse(CONSOLE_CODES.invalid, `参数 ${name} 应为 1 到 ${max} 之间的整数，收到 ${value}`);
  return n;
}

function rankPage(ctx: RequestContext, s: Sources) {
  const pageNo = wholeParam(ctx.query('pageNo'), 'pageNo', 1, 100_000);
  const pageSize = wholeParam(ctx.query('pageSize'), 'pageSize', 10, 200);
  const field = ctx.query('sortingFields[0].field');
  const order = ctx.query('sortingFields[0].order') ?? 'desc';
  if (field !== undefined && !SORTABLE.includes(field)) refuse(CONSOLE_CODES.invalid, `不能按 ${field} 排序`);
  if (order !== 'asc' && order !== 'desc') refuse(CONSOLE_CODES.invalid, `排序方向应为 asc 或 desc，收到 ${order}`);
  const rows = productRank(s, timesOf(ctx));
  const key = (field ?? 'orderPayPrice') as keyof (typeof rows)[number];
  const direction = order === 'asc' ? 1 : -1;
  rows.sort((a, b) => (Number(a[key]) - Number(b[key])) * direction || a.spuId - b.spuId);
  const first = (pageNo - 1) * pageSize;
  return { list: rows.slice(first, first + pageSize), total: rows.length };
}

async function workbook(sheetName: string, columns: Array<[string, string]>, rows: Array<Record<string, unknown>>): Promise<Buffer> {
  const book = new ExcelJS.Workbook();
  const sheet = book.addWorksheet(sheetName);
  sheet.columns = columns.map(([key, header]) => ({ key, header, width: Math.max(12, header.length * 2 + 4) }));
  for (const row of rows) sheet.addRow(row);
  sheet.getRow(1).font = { bold: true };
  return Buffer.from(await book.xlsx.writeBuffer());
}

const yuan = (fen: number): number => fen / 100;

function tradeList(s: Sources, w: Window) {
  return daysOf(w).map((day) => ({ date: dateText(day), ...tradeAmounts(s, dayWindow(day)) }));
}

function productList(s: Sources, w: Window) {
  return daysOf(w).map((day) => ({ time: dateText(day), ...productFigures(s, dayWindow(day)) }));
}

export function mallStatsRoutes(state: ServerState): Route[] {
  return [
    // Mall home
    route(state, '/statistics/trade/order-comparison', 'statistics:trade:query', (_ctx, s) => ({
      value: orderSummary(s, today()),
      reference: orderSummary(s, yesterday()),
    })),
    route(state, '/statistics/member/user-count-comparison', 'statistics:member:query', (_ctx, s) => ({
      value: memberCounts(s, today()),
      reference: memberCounts(s, yesterday()),
    })),
    route(state, '/statistics/trade/order-count', 'statistics:trade:query', (_ctx, s) => orderCounters(s)),
    route(state, '/statistics/pay/summary', 'statistics:trade:query', (_ctx, s) => ({ rechargePrice: memberSummary(s).rechargePrice })),
    route(state, '/statistics/trade/order-count-trend', 'statistics:trade:query', (ctx, s) => {
      const type = Number(ctx.query('type'));
      if (![1, 7, 30, 365].includes(type)) refuse(CONSOLE_CODES.invalid, `参数 type 应为 1、7、30 或 365，收到 ${ctx.query('type') ?? '空'}`);
      const w = { from: timeParam(ctx.query('beginTime'), 'beginTime'), to: timeParam(ctx.query('endTime'), 'endTime') };
      return trendRows(s, type, w);
    }),
    route(state, '/statistics/member/register-count-list', 'statistics:member:query', (ctx, s) =>
      daysOf(timesOf(ctx)).map((day) => ({ date: dateText(day), count: memberCounts(s, dayWindow(day)).registerUserCount })),
    ),
    // Members
    route(state, '/statistics/member/summary', 'statistics:member:query', (_ctx, s) => memberSummary(s)),
    route(state, '/statistics/member/analyse', 'statistics:member:query', (ctx, s) => memberAnalyse(s, timesOf(ctx))),
    route(state, '/statistics/member/area-statistics-list', 'statistics:member:query', (_ctx, s) => memberAreas(s)),
    route(state, '/statistics/member/sex-statistics-list', 'statistics:member:query', (_ctx, s) =>
      countBy(s.members, 'sex').map(({ value, userCount }) => ({ sex: value, userCount })),
    ),
    route(state, '/statistics/member/terminal-statistics-list', 'statistics:member:query', (_ctx, s) =>
      countBy(s.members, 'registerTerminal').map(({ value, userCount }) => ({ terminal: value, userCount })),
    ),
    // Trade
    route(state, '/statistics/trade/summary', 'statistics:trade:query', (_ctx, s) => {
      const now = new Date();
      const figures = (day: Window, month: Window) => {
        const d = orderSummary(s, day);
        const m = orderSummary(s, month);
        return { yesterdayOrderCount: d.orderPayCount, yesterdayPayPrice: d.orderPayPrice, monthOrderCount: m.orderPayCount, monthPayPrice: m.orderPayPrice };
      };
      return {
        value: figures(yesterday(), monthWindow(now.getFullYear(), now.getMonth())),
        reference: figures(dayWindow(new Date(Date.now() - 2 * DAY)), monthWindow(now.getFullYear(), now.getMonth() - 1)),
      };
    }),
    route(state, '/statistics/trade/analyse', 'statistics:trade:query', (ctx, s) => {
      const w = timesOf(ctx);
      return { value: tradeAmounts(s, w), reference: tradeAmounts(s, previousWindow(w)) };
    }),
    route(state, '/statistics/trade/list', 'statistics:trade:query', (ctx, s) => tradeList(s, timesOf(ctx))),
    fileRoute(state, '/statistics/trade/export-excel', 'statistics:trade:export', async (ctx, s) => {
      const rows = tradeList(s, timesOf(ctx)).map((r) => ({
        date: r.date, turnoverPrice: yuan(r.turnoverPrice), orderPayPrice: yuan(r.orderPayPrice), rechargePrice: yuan(r.rechargePrice), expensePrice: yuan(r.expensePrice),
      }));
      const columns: Array<[string, string]> = [['date', '日期'], ['turnoverPrice', '营业额'], ['orderPayPrice', '商品支付金额'], ['rechargePrice', '充值金额'], ['expensePrice', '支出金额']];
      return fileReply(await workbook('交易状况', columns, rows), XLSX_TYPE, '交易状况.xlsx');
    }),
    // Products
    route(state, '/statistics/product/analyse', 'statistics:product:query', (ctx, s) => {
      const w = timesOf(ctx);
      return { value: productFigures(s, w), reference: productFigures(s, previousWindow(w)) };
    }),
    route(state, '/statistics/product/list', 'statistics:product:query', (ctx, s) => productList(s, timesOf(ctx))),
    fileRoute(state, '/statistics/product/export-excel', 'statistics:product:export', async (ctx, s) => {
      const rows = productList(s, timesOf(ctx)).map((r) => ({ ...r, orderPayPrice: yuan(r.orderPayPrice), afterSaleRefundPrice: yuan(r.afterSaleRefundPrice) }));
      const columns: Array<[string, string]> = [['time', '日期'], ['browseCount', '商品浏览量'], ['browseUserCount', '商品访客数'], ['orderPayPrice', '支付金额'], ['afterSaleRefundPrice', '退款金额']];
      return fileReply(await workbook('商品状况', columns, rows), XLSX_TYPE, '商品状况.xlsx');
    }),
    route(state, '/statistics/product/rank-page', 'statistics:product:query', (ctx, s) => rankPage(ctx, s)),
  ];
}
