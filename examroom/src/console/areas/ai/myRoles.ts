import type { Route } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { identify } from '../../identity.js';
import { idOf } from '../../table.js';
import { aiTable } from './routes.js';

// A user's own chat roles (the role repository of the chat page) and the public ones.

const MY_FIELDS = ['name', 'avatar', 'description', 'systemMessage', 'knowledgeIds', 'toolIds'];

export function myRoleRoutes(state: ServerState): Route[] {
  const api = (path: string) => `${API_PREFIX}${path}`;
  const roles = () => aiTable(state, '/ai/chat-role');
  const mine = (body: Record<string, unknown>) => Object.fromEntries(Object.entries(body).filter(([key]) => MY_FIELDS.includes(key)));

  return [
    {
      // publicStatus true: every enabled public role (by category and name); false: the user's own roles.
      method: 'GET',
      path: api('/ai/chat-role/my-page'),
      handler: (ctx) => {
        const { userId } = identify(state, ctx);
        const pageNo = Math.max(1, Number(ctx.query('pageNo') ?? 1) || 1);
        const pageSize = Math.min(200, Math.max(1, Number(ctx.query('pageSize') ?? 10) || 10));
        const publicOnly = ctx.query('publicStatus') === 'true';
        const name = ctx.query('name') ?? '';
        const category = ctx.query('category') ?? '';
        const rows = roles()
          .all()
          .filter((r) => (publicOnly ? r.publicStatus === true && String(r.status) === '0' : Number(r.userId) === userId && r.publicStatus !== true))
          .filter((r) => (!name || String(r.name).includes(name)) && (!category || r.category === category))
          .sort((a, b) => Number(a.sort ?? 0) - Number(b.sort ?? 0) || a.id - b.id);
        return ok({ list: rows.slice((pageNo - 1) * pageSize, pageNo * pageSize), total: rows.length });
      },
    },
    {
      method: 'GET',
      path: api('/ai/chat-role/category-list'),
      handler: (ctx) => {
        identify(state, ctx);
        const categories = roles().all().filter((r) => r.publicStatus === true).map((r) => String(r.category));
        return ok([...new Set(categories)]);
      },
    },
    {
      method: 'POST',
      path: api('/ai/chat-role/create-my'),
      handler: (ctx) => {
        const { userId } = identify(state, ctx);
        const models = aiTable(state, '/ai/model').all().filter((m) => String(m.type) === '1' && String(m.status) === '0');
        return ok(
          roles().create({
            ...mine(ctx.json<Record<string, unknown>>()), userId, category: '我的角色', sort: 0, publicStatus: false, status: 0,
            modelId: models[0]?.id ?? null, modelName: models[0]?.name ?? null,
          }),
        );
      },
    },
    {
      method: 'PUT',
      path: api('/ai/chat-role/update-my'),
      handler: (ctx) => {
        const { userId } = identify(state, ctx);
        const body = ctx.json<Record<string, unknown>>();
        const id = idOf(body.id, 'id');
        const role = roles().find((r) => r.id === id && Number(r.userId) === userId && r.publicStatus !== true);
        if (!role) refuse(CONSOLE_CODES.notFound, `角色不存在（编号 ${id}）`);
        roles().update({ ...role, ...mine(body), id });
        return ok(true);
      },
    },
    {
      method: 'DELETE',
      path: api('/ai/chat-role/delete-my'),
      handler: (ctx) => {
        const { userId } = identify(state, ctx);
        const id = idOf(ctx.query('id'), 'id');
        if (!roles().find((r) => r.id === id && Number(r.userId) === userId && r.publicStatus !== true)) refuse(CONSOLE_CODES.notFound, `角色不存在（编号 ${id}）`);
        roles().delete(id);
        return ok(true);
      },
    },
  ];
}
