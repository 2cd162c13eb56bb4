import type { RequestContext, Route } from '../../../http/types.js';
import { refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { consoleRoute as route, jsonBody as body, type Json } from '../../endpoints.js';
import { idOf, idsOf, type ConsoleTable } from '../../table.js';
import { parseTime } from '../../times.js';
import type { Row } from '../../types.js';
import { checkedProducts, figuresOf, productOf, skuOf, type SettingFields } from './products.js';
import { BARGAIN_PREFIX, COMBINATION_PREFIX, DISCOUNT_PREFIX, POINT_PREFIX, SECKILL_PREFIX, SLOT_PREFIX } from './tables.js';

const permissionOf = (prefix: string) => prefix.slice(1).replace('/', ':');

/** A kind whose settings travel as `products`: its whole-number fields and the figures it derives from them. */
interface ProductKind {
  prefix: string;
  fields: SettingFields;
  /** List figures from the settings (stock and total stock of the activity). */
  figures?: (products: Json[]) => Json;
  listByIds?: boolean;
}

/** An update's values without the status: it changes only by closing. */
function withoutStatus(input: Json): Json {
  const values = { ...input };
  delete values.status;
  return values;
}

const stockFigures = (products: Json[]): Json => {
  const stock = products.reduce((sum, p) => sum + Number(p.stock), 0);
  return { stock, totalStock: stock };
};

const PRODUCT_KINDS: ProductKind[] = [
  { prefix: SECKILL_PREFIX, fields: { wholeNumbers: { stock: '秒杀库存', seckillPrice: '秒杀价格' } }, figures: stockFigures, listByIds: true },
  { prefix: COMBINATION_PREFIX, fields: { wholeNumbers: { combinationPrice: '拼团价格' } }, listByIds: true },
  {
    prefix: POINT_PREFIX,
    fields: { wholeNumbers: { stock: '可兑换库存', price: '所需金额', point: '所需积分', count: '可兑换次数' } },
    figures: stockFigures,
    listByIds: true,
  },
  {
    prefix: DISCOUNT_PREFIX,
    fields: { wholeNumbers: { discountType: '优惠类型', discountPercent: '折扣百分比', discountPrice: '优惠金额' }, severalProducts: true },
  },
];

function spuTable(state: ServerState): ConsoleTable {
  return state.console.mustTable('/product/spu');
}

/** Create and update of a kind with `products`: the settings checked, the list figures derived. */
function productKindRoutes(state: ServerState, kind: ProductKind): Route[] {
  const table = () => state.console.mustTable(kind.prefix);
  const prepared = (input: Json): Json => {
    const products = checkedProducts(input, spuTable(state), kind.fields);
    const spuId = kind.fields.severalProducts ? products[0]!.spuId : input.spuId;
    return { ...input, spuId, products, ...figuresOf(productOf(spuTable(state), spuId)), ...kind.figures?.(products) };
  };
  const permission = permissionOf(kind.prefix);
  const routes = [
    route(state, 'POST', `${kind.prefix}/create`, `${permission}:create`, (ctx) => table().create({ ...prepared(body(ctx)), status: 0 })),
    route(state, 'PUT', `${kind.prefix}/update`, `${permission}:update`, (ctx) => {
      table().update(withoutStatus(prepared(body(ctx))));
      return true;
    }),
  ];
  if (kind.listByIds) routes.push(listByIdsRoute(state, kind.prefix));
  return routes;
}

/** The activities of the ids in the order asked, unknown ids left out (storefront pickers). */
function listByIdsRoute(state: ServerState, prefix: string): Route {
  return route(state, 'GET', `${prefix}/list-by-ids`, `${permissionOf(prefix)}:query`, (ctx) => {
    const table = state.console.mustTable(prefix);
    return idsOf(ctx.query('ids'))
      .map((id) => table.find((row) => row.id === id))
      .filter((row): row is Row => row !== undefined);
  });
}

/** A bargain keeps its one SKU in the record: the SKU is checked against the product. */
function bargainRoutes(state: ServerState): Route[] {
  const table = () => state.console.mustTable(BARGAIN_PREFIX);
  const prepared = (input: Json): Json => {
    const spu = productOf(spuTable(state), input.spuId);
    skuOf(spu, input.skuId);
    if ('products' in input) refuse(CONSOLE_CODES.invalid, '砍价活动的规格配置在活动本身，不接受 products');
    const first = Number(input.bargainFirstPrice);
    const min = Number(input.bargainMinPrice);
    if (Number.isFinite(first) && Number.isFinite(min) && min > first) refuse(CONSOLE_CODES.invalid, '砍价底价不能高于砍价起始价格');
    return { ...input, ...figuresOf(spu), totalStock: input.stock };
  };
  return [
    route(state, 'POST', `${BARGAIN_PREFIX}/create`, 'promotion:bargain-activity:create', (ctx) => table().create({ ...prepared(body(ctx)), status: 0 })),
    route(state, 'PUT', `${BARGAIN_PREFIX}/update`, 'promotion:bargain-activity:update', (ctx) => {
      table().update(withoutStatus(prepared(body(ctx))));
      return true;
    }),
  ];
}

const ALL_PREFIXES = [SECKILL_PREFIX, COMBINATION_PREFIX, BARGAIN_PREFIX, POINT_PREFIX, DISCOUNT_PREFIX];
const RUNNING = 0;
const CLOSED = 1;

/** Close (status 1) and delete; a running activity must be closed before it can be deleted. */
function closeAndDeleteRoutes(state: ServerState, prefix: string): Route[] {
  const permission = permissionOf(prefix);
  const table = () => state.console.mustTable(prefix);
  return [
    route(state, 'PUT', `${prefix}/close`, `${permission}:close`, (ctx) => {
      const row = table().get(idOf(ctx.query('id'), 'id'));
      if (Number(row.status) === CLOSED) refuse(CONSOLE_CODES.invalid, `${table().noun}已关闭，不能重复关闭`);
      table().patch(row.id, { status: CLOSED });
      return true;
    }),
    route(state, 'DELETE', `${prefix}/delete`, `${permission}:delete`, (ctx) => {
      const row = table().get(idOf(ctx.query('id'), 'id'));
      if (Number(row.status) === RUNNING) refuse(CONSOLE_CODES.invalid, `${table().noun}未关闭，不能删除`);
      table().delete(row.id);
      return true;
    }),
  ];
}

const TIME_OF_DAY = /^([01]\d|2[0-3]):[0-5]\d:[0-5]\d$/;

/** Time slots: times of day as "HH:mm:ss", the start before the end. */
function timeSlotRoutes(state: ServerState): Route[] {
  const table = () => state.console.mustTable(SLOT_PREFIX);
  const checked = (input: Json): Json => {
    for (const [field, label] of [['startTime', '开始时间点'], ['endTime', '结束时间点']] as const) {
      const value = input[field];
      if (value !== undefined && value !== null && value !== '' && !TIME_OF_DAY.test(String(value))) {
        refuse(CONSOLE_CODES.invalid, `${label}应为 HH:mm:ss，收到 ${JSON.stringify(value)}`);
      }
    }
    if (typeof input.startTime === 'string' && typeof input.endTime === 'string' && input.startTime >= input.endTime) {
      refuse(CONSOLE_CODES.invalid, '开始时间点必须早于结束时间点');
    }
    return input;
  };
  return [
    route(state, 'POST', `${SLOT_PREFIX}/create`, 'promotion:seckill-config:create', (ctx) => table().create(checked(body(ctx)))),
    route(state, 'PUT', `${SLOT_PREFIX}/update`, 'promotion:seckill-config:update', (ctx) => {
      table().update(checked(body(ctx)));
      return true;
    }),
  ];
}

/** Group-buy records: a group (headId) is its leader and the members who joined it; the summary counts. */
function combinationRecordRoutes(state: ServerState): Route[] {
  const table = () => state.console.mustTable('/promotion/combination-record');
  const inGroup = (ctx: RequestContext) => {
    const text = ctx.query('headId');
    if (text === undefined || text === '') return () => true;
    const headId = idOf(text, 'headId');
    return (row: Row) => row.id === headId || Number(row.headId) === headId;
  };
  return [
    route(state, 'GET', '/promotion/combination-record/page', 'promotion:combination-record:query', (ctx) => table().page(ctx, inGroup(ctx))),
    route(state, 'GET', '/promotion/combination-record/get-summary', 'promotion:combination-record:query', () => {
      const rows = table().all();
      const leaders = rows.filter((row) => Number(row.headId) === 0);
      return {
        userCount: new Set(rows.map((row) => row.userId)).size,
        successCount: leaders.filter((row) => Number(row.status) === 1).length,
        virtualGroupCount: leaders.filter((row) => row.virtualGroup === true).length,
      };
    }),
  ];
}

/** Discounts whose period overlaps the asked range activeTime[0] ~ activeTime[1] (either end may be open). */
function discountPageRoute(state: ServerState): Route {
  const overlapping = (ctx: RequestContext) => {
    const [from, to] = [ctx.query('activeTime[0]'), ctx.query('activeTime[1]')];
    if (!from && !to) return () => true;
    const start = from ? parseTime(from) : -Infinity;
    const end = to ? parseTime(to) : Infinity;
    if (start === undefined || end === undefined) refuse(CONSOLE_CODES.invalid, `活动时间的范围无效：${from ?? ''} ~ ${to ?? ''}`);
    return (row: Row) => Number(row.startTime) <= end && Number(row.endTime) >= start;
  };
  return route(state, 'GET', `${DISCOUNT_PREFIX}/page`, 'promotion:discount-activity:query', (ctx) =>
    state.console.mustTable(DISCOUNT_PREFIX).page(ctx, overlapping(ctx)),
  );
}

export function mallActivityRoutes(state: ServerState): Route[] {
  return [
    ...PRODUCT_KINDS.flatMap((kind) => productKindRoutes(state, kind)),
    ...bargainRoutes(state),
    ...ALL_PREFIXES.flatMap((prefix) => closeAndDeleteRoutes(state, prefix)),
    discountPageRoute(state),
    ...timeSlotRoutes(state),
    ...combinationRecordRoutes(state),
  ];
}
