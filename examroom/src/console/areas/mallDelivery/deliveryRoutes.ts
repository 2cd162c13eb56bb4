import type { Route } from '../../../http/types.js';
import { refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { idOf } from '../../table.js';
import { body, integer, route, type Json } from './http.js';
import { EXPRESS_TEMPLATE, PICK_UP_STORE } from './tables.js';

/** Each charge and free row's area ids, counts and prices: prices are whole fen. */
function checkedRows(rows: unknown, label: string, prices: string[], counts: string[]): Json[] {
  if (rows === undefined || rows === null) return [];
  if (!Array.isArray(rows)) refuse(CONSOLE_CODES.invalid, `${label}应为列表`);
  return rows.map((row: unknown, index) => {
    if (!row || typeof row !== 'object') refuse(CONSOLE_CODES.invalid, `${label}第 ${index + 1} 行应为 JSON 对象`);
    const r = row as Json;
    if (!Array.isArray(r.areaIds) || r.areaIds.length === 0) refuse(CONSOLE_CODES.invalid, `${label}第 ${index + 1} 行的区域不能为空`);
    for (const field of counts) {
      if (typeof r[field] !== 'number' || !Number.isFinite(r[field])) refuse(CONSOLE_CODES.invalid, `${label}第 ${index + 1} 行的 ${field} 必须是数字`);
    }
    for (const field of prices) integer(r[field], `${label}第 ${index + 1} 行的 ${field}（分）`);
    return { ...r };
  });
}

function freightTemplate(input: Json): Json {
  return {
    ...input,
    charges: checkedRows(input.charges, '区域运费', ['startPrice', 'extraPrice'], ['startCount', 'extraCount']),
    frees: checkedRows(input.frees, '包邮区域', ['freePrice'], ['freeCount']),
  };
}

/** The user records the store form and binding dialog show for the bound staff. */
function verifyUsers(state: ServerState, ids: unknown): Json[] {
  const users = state.console.mustTable('/system/user');
  return (Array.isArray(ids) ? ids : []).flatMap((id) => {
    const user = users.find((u) => u.id === Number(id));
    return user ? [{ id: user.id, username: user.username, nickname: user.nickname, mobile: user.mobile, status: user.status }] : [];
  });
}

export function deliveryRoutes(state: ServerState): Route[] {
  const templates = () => state.console.mustTable(EXPRESS_TEMPLATE);
  const stores = () => state.console.mustTable(PICK_UP_STORE);
  return [
    route(state, 'POST', `${EXPRESS_TEMPLATE}/create`, 'trade:delivery:express-template:create', (ctx) =>
      templates().create(freightTemplate(body(ctx)))),
    route(state, 'PUT', `${EXPRESS_TEMPLATE}/update`, 'trade:delivery:express-template:update', (ctx) => {
      templates().update(freightTemplate(body(ctx)));
      return true;
    }),
    route(state, 'GET', `${PICK_UP_STORE}/get`, 'trade:delivery:pick-up-store:query', (ctx) => {
      const store = stores().get(idOf(ctx.query('id'), 'id'));
      return { ...store, verifyUsers: verifyUsers(state, store.verifyUserIds) };
    }),
    route(state, 'POST', `${PICK_UP_STORE}/bind`, 'trade:delivery:pick-up-store:update', (ctx) => {
      const input = body(ctx);
      const store = stores().get(idOf(input.id, 'id'));
      if (!Array.isArray(input.verifyUserIds)) refuse(CONSOLE_CODES.invalid, '门店店员应为编号列表');
      const ids = input.verifyUserIds.map((id) => idOf(id, 'verifyUserIds'));
      const users = state.console.mustTable('/system/user');
      for (const id of ids) users.get(id);
      stores().patch(store.id, { verifyUserIds: [...new Set(ids)] });
      return true;
    }),
  ];
}
