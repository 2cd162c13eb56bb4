import type { RequestContext, Route } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { identify, requirePermission } from '../../identity.js';
import { idOf, idsOf } from '../../table.js';
import { type Actor, DocumentBook } from './documents.js';
import { DOCUMENT_MEMBERS } from './members.js';
import { ERP_VIEWER_RIGHTS } from './menus.js';
import { seedDocuments } from './seed.js';
import { STOCK_PREFIX, StockBook } from './stock.js';
import { PURCHASE_STATISTICS, SALE_STATISTICS } from './statistics.js';

const permissionOf = (prefix: string) => prefix.slice(1).split('/').join(':');

function signedIn(state: ServerState, ctx: RequestContext, prefix: string, action?: string): Actor {
  const identity = identify(state, ctx);
  if (action) requirePermission(identity, `${permissionOf(prefix)}:${action}`);
  return { id: identity.userId, name: identity.account?.nickname ?? '' };
}

const route = (method: string, path: string, handler: Route['handler']): Route => ({ method, path: `${API_PREFIX}${path}`, handler });

/** Switches a warehouse's or account's default flag; one default at a time. */
function defaultStatusRoute(state: ServerState, prefix: string): Route {
  return route('PUT', `${prefix}/update-default-status`, (ctx) => {
    signedIn(state, ctx, prefix, 'update');
    const id = idOf(ctx.query('id'), 'id');
    const wanted = ctx.query('defaultStatus');
    if (wanted !== 'true' && wanted !== 'false') refuse(CONSOLE_CODES.invalid, `参数 defaultStatus 应为 true 或 false，收到 ${String(wanted)}`);
    const table = state.console.mustTable(prefix);
    table.get(id);
    if (wanted === 'true') for (const row of table.all()) if (row.id !== id && row.defaultStatus === true) table.patch(row.id, { defaultStatus: false });
    table.patch(id, { defaultStatus: wanted === 'true' });
    return ok(true);
  });
}

/** Products with the names of their category and unit. */
function withProductNames(state: ServerState, row: Record<string, unknown>): Record<string, unknown> {
  const name = (prefix: string, id: unknown) => state.console.table(prefix)?.find((r) => r.id === Number(id))?.name ?? '';
  return { ...row, categoryName: name('/erp/product-category', row.categoryId), unitName: name('/erp/product-unit', row.unitId) };
}

function productRoutes(state: ServerState): Route[] {
  const products = () => state.console.mustTable('/erp/product');
  return [
    route('GET', '/erp/product/page', (ctx) => {
      signedIn(state, ctx, '/erp/product', 'query');
      const page = products().page(ctx);
      return ok({ ...page, list: page.list.map((row) => withProductNames(state, row)) });
    }),
    route('GET', '/erp/product/simple-list', (ctx) => {
      signedIn(state, ctx, '/erp/product');
      return ok(products().simpleList().map((row) => withProductNames(state, row)));
    }),
  ];
}

function stockRoutes(state: ServerState): Route[] {
  const stock = new StockBook(state.console);
  return [
    route('GET', `${STOCK_PREFIX}/get`, (ctx) => {
      signedIn(state, ctx, STOCK_PREFIX, 'query');
      const id = ctx.query('id');
      if (id !== undefined && id !== '') {
        const row = state.console.mustTable(STOCK_PREFIX).find((r) => r.id === idOf(id, 'id'));
        if (!row) refuse(CONSOLE_CODES.notFound, `库存不存在（编号 ${id}）`);
        return ok(row);
      }
      return ok(stock.row(idOf(ctx.query('productId'), 'productId'), idOf(ctx.query('warehouseId'), 'warehouseId')) ?? null);
    }),
    route('GET', `${STOCK_PREFIX}/get-count`, (ctx) => {
      signedIn(state, ctx, STOCK_PREFIX, 'query');
      return ok(stock.count(idOf(ctx.query('productId'), 'productId')));
    }),
  ];
}

function statisticsRoutes(state: ServerState): Route[] {
  const figures: Array<[string, unknown]> = [
    ['/erp/sale-statistics/summary', SALE_STATISTICS.summary],
    ['/erp/sale-statistics/time-summary', SALE_STATISTICS.timeSummary],
    ['/erp/purchase-statistics/summary', PURCHASE_STATISTICS.summary],
    ['/erp/purchase-statistics/time-summary', PURCHASE_STATISTICS.timeSummary],
  ];
  return figures.map(([path, data]) =>
    route('GET', path, (ctx) => {
      signedIn(state, ctx, path.split('/').slice(0, 3).join('/'), 'query');
      return ok(data);
    }),
  );
}

function documentRoutes(state: ServerState, book: DocumentBook): Route[] {
  return DOCUMENT_MEMBERS.flatMap((member) => [
    route('GET', `${member.prefix}/page`, (ctx) => {
      signedIn(state, ctx, member.prefix, 'query');
      return ok(book.page(member, ctx));
    }),
    route('POST', `${member.prefix}/create`, (ctx) => ok(book.create(member, ctx.json<Record<string, unknown>>(), signedIn(state, ctx, member.prefix, 'create')))),
    route('PUT', `${member.prefix}/update`, (ctx) => {
      signedIn(state, ctx, member.prefix, 'update');
      book.update(member, ctx.json<Record<string, unknown>>());
      return ok(true);
    }),
    route('PUT', `${member.prefix}/update-status`, (ctx) => {
      const actor = signedIn(state, ctx, member.prefix, 'update-status');
      const status = Number(ctx.query('status'));
      book.setStatus(member, idOf(ctx.query('id'), 'id'), status, actor);
      return ok(true);
    }),
    route('DELETE', `${member.prefix}/delete`, (ctx) => {
      signedIn(state, ctx, member.prefix, 'delete');
      book.delete(member, idsOf(ctx.query('ids')));
      return ok(true);
    }),
  ]);
}

const seeded = new WeakSet<object>();

/** The area's own endpoints; the first call for a room also lays down its sample documents. */
export function erpRoutes(state: ServerState): Route[] {
  const book = new DocumentBook(state.console);
  if (!seeded.has(state.console)) {
    seeded.add(state.console);
    seedDocuments(book, state.console.accounts[0]!);
    // The read-only account looks at the ERP lists too (this room's copy of the account).
    state.console.accounts.find((a) => a.username === 'viewer')?.permissions.push(...ERP_VIEWER_RIGHTS);
  }
  return [
    defaultStatusRoute(state, '/erp/warehouse'),
    defaultStatusRoute(state, '/erp/account'),
    ...productRoutes(state),
    ...stockRoutes(state),
    ...statisticsRoutes(state),
    ...documentRoutes(state, book),
  ];
}
