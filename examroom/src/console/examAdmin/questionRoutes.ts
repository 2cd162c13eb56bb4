import type { RequestContext, Route } from '../../http/types.js';
import { ok } from '../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../server/state.js';
import { identify, requirePermission } from '../identity.js';
import { jsonObject, text } from './access.js';
import { BANK_SPECIALTIES, KNOWLEDGE_POINTS } from './bank.js';

const PREFIX = '/exam/question';

/** The knowledge-point names of the ids a question names, so the list shows what the editor chose. */
function withPointNames(body: Record<string, unknown>): Record<string, unknown> {
  if (body.pointIds === undefined) return body;
  const ids = Array.isArray(body.pointIds) ? body.pointIds.map(String) : text(body.pointIds).split(',').filter((s) => s !== '');
  const names = ids.map((id) => KNOWLEDGE_POINTS.find((p) => String(p.spId) === id)?.spName).filter((n): n is string => n !== undefined);
  return { ...body, pointIds: ids.join(','), pointNames: names.join(',') };
}

/**
 * The question bank's own endpoints: the paged list (GET list, rows carry `quId`), create and
 * update that fill in the point names, and the specialty tree. Get, status, delete: the table engine.
 */
export function questionRoutes(state: ServerState): Route[] {
  const table = () => state.console.mustTable(PREFIX);
  const allowed = (ctx: RequestContext, action: string) => requirePermission(identify(state, ctx), `exam:question:${action}`);
  return [
    {
      method: 'GET',
      path: `${API_PREFIX}${PREFIX}/list`,
      handler: (ctx) => {
        allowed(ctx, 'query');
        const page = table().page(ctx);
        return ok({ list: page.list.map((row) => ({ ...row, quId: row.id })), total: page.total });
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}${PREFIX}/create`,
      handler: (ctx) => {
        const identity = identify(state, ctx);
        requirePermission(identity, 'exam:question:create');
        const body = withPointNames(jsonObject(ctx));
        return ok(table().create({ ...body, nickname: identity.account?.nickname ?? '' }));
      },
    },
    {
      method: 'PUT',
      path: `${API_PREFIX}${PREFIX}/update`,
      handler: (ctx) => {
        allowed(ctx, 'update');
        table().update(withPointNames(jsonObject(ctx)));
        return ok(true);
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}${PREFIX}/points`,
      handler: (ctx) => {
        allowed(ctx, 'query');
        const name = ctx.query('specialtyName') ?? '';
        return ok(KNOWLEDGE_POINTS.filter((p) => name === '' || p.specialty === name).map(({ spId, spName, parentId, orderNum }) => ({ spId, spName, parentId, orderNum })));
      },
    },
    {
      // Spelled as the console asks for it; the student client's specialty list is another endpoint.
      method: 'GET',
      path: `${API_PREFIX}/system/user/getSpeciatListByUser`,
      handler: (ctx) => {
        identify(state, ctx);
        return ok(BANK_SPECIALTIES);
      },
    },
  ];
}
