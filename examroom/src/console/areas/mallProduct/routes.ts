import type { RequestContext, Route } from '../../../http/types.js';
import { refuse } from '../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { fileReply, spreadsheet, XLSX_TYPE } from '../../export.js';
import { identify, requirePermission } from '../../identity.js';
import { idOf, type ConsoleTable } from '../../table.js';
import type { Row } from '../../types.js';
import { SPU_TABLE } from './tables.js';
import { spuSaveRoutes } from './spuSave.js';
import { commentRoutes } from './comments.js';
import { route } from './endpoint.js';
import { inTab, SPU_STATUS, TAB_TYPES } from './spuRules.js';

/** The category and the ones below it: a top-level category lists the products of its children. */
function categoryTest(state: ServerState, ctx: RequestContext): (row: Row) => boolean {
  const text = ctx.query('categoryId');
  if (text === undefined || text === '') return () => true;
  const id = idOf(text, 'categoryId');
  const ids = new Set([id, ...state.console.mustTable('/product/category').all().filter((c) => Number(c.parentId) === id).map((c) => c.id)]);
  return (row) => ids.has(Number(row.categoryId));
}

function tabTest(ctx: RequestContext): (row: Row) => boolean {
  const text = ctx.query('tabType');
  if (text === undefined || text === '') return () => true;
  const tabType = idOf(text, 'tabType');
  inTab(tabType, { id: 0 });
  return (row) => inTab(tabType, row);
}

function spuReadRoutes(state: ServerState): Route[] {
  const spus = (): ConsoleTable => state.console.mustTable('/product/spu');
  const listed = (ctx: RequestContext) => {
    const inCategory = categoryTest(state, ctx);
    const inTabType = tabTest(ctx);
    return (row: Row) => inCategory(row) && inTabType(row);
  };
  return [
    route(state, 'GET', '/product/spu/page', 'product:spu:query', (ctx) => spus().page(ctx, listed(ctx))),
    route(state, 'GET', '/product/spu/get-count', 'product:spu:query', () => {
      const rows = spus().all();
      return Object.fromEntries(TAB_TYPES.map((tab) => [String(tab), rows.filter((row) => inTab(tab, row)).length]));
    }),
    route(state, 'GET', '/product/spu/get-detail', 'product:spu:query', (ctx) => spus().get(idOf(ctx.query('id'), 'id'))),
    // Pickers of other pages read the products they show by id; an unknown id is left out.
    route(state, 'GET', '/product/spu/list', undefined, (ctx) => {
      const text = ctx.query('spuIds') ?? '';
      const ids = text.trim() === '' ? [] : text.split(',').map((part) => idOf(part.trim(), 'spuIds'));
      return ids.map((id) => spus().find((row) => row.id === id)).filter((row): row is Row => row !== undefined);
    }),
    route(state, 'GET', '/product/spu/list-all-simple', undefined, () =>
      spus().all().filter((row) => Number(row.status) !== SPU_STATUS.RECYCLE).sort((a, b) => a.id - b.id).map((row) => ({ id: row.id, name: row.name })),
    ),
    {
      method: 'GET',
      path: `${API_PREFIX}/product/spu/export`,
      handler: async (ctx) => {
        requirePermission(identify(state, ctx), 'product:spu:export');
        const rows = spus().filtered(ctx).filter(listed(ctx));
        const data = await spreadsheet(SPU_TABLE, rows, (type, value) => state.console.dictLabel(type, value));
        return fileReply(data, XLSX_TYPE, '商品列表.xlsx');
      },
    },
    // Only a product in the recycle bin may be deleted for good.
    route(state, 'DELETE', '/product/spu/delete', 'product:spu:delete', (ctx) => {
      const row = spus().get(idOf(ctx.query('id'), 'id'));
      if (Number(row.status) !== SPU_STATUS.RECYCLE) refuse(CONSOLE_CODES.invalid, '商品不处于回收站状态，不能删除');
      spus().delete(row.id);
      return true;
    }),
  ];
}

/** The property values of one property, for the product editor's value select. */
function propertyValueRoutes(state: ServerState): Route[] {
  return [
    // A property goes only without values: they would stay behind without their property.
    route(state, 'DELETE', '/product/property/delete', 'product:property:delete', (ctx) => {
      const properties = state.console.mustTable('/product/property');
      const property = properties.get(idOf(ctx.query('id'), 'id'));
      const values = state.console.mustTable('/product/property/value').all();
      if (values.some((row) => Number(row.propertyId) === property.id)) refuse(CONSOLE_CODES.invalid, `属性项「${String(property.name)}」下存在属性值，无法删除`);
      properties.delete(property.id);
      return true;
    }),
    route(state, 'GET', '/product/property/value/simple-list', undefined, (ctx) => {
      const propertyId = idOf(ctx.query('propertyId'), 'propertyId');
      return state.console
        .mustTable('/product/property/value')
        .all()
        .filter((row) => Number(row.propertyId) === propertyId)
        .sort((a, b) => a.id - b.id)
        .map((row) => ({ id: row.id, name: row.name }));
    }),
  ];
}

export function mallProductRoutes(state: ServerState): Route[] {
  return [...spuReadRoutes(state), ...spuSaveRoutes(state), ...propertyValueRoutes(state), ...commentRoutes(state)];
}
