import type { Route } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { identify, requirePermission } from '../../identity.js';
import { idOf, type ConsoleTable } from '../../table.js';
import { chatRoutes } from './chat.js';
import { generateRoutes } from './generate.js';
import { imageRoutes } from './images.js';
import { knowledgeRoutes } from './knowledgeRoutes.js';
import { myRoleRoutes } from './myRoles.js';
import { streamControlOf } from './streams.js';

/** The table under `prefix`; the area declares it, so its absence is a programming error. */
export function aiTable(state: ServerState, prefix: string): ConsoleTable {
  const table = state.console.table(prefix);
  if (!table) throw new Error(`AI table ${prefix} is not declared`);
  return table;
}

/** The AI endpoints that are not the generic table ones: pickers by type, names filled in, deletes by an administrator, publishing, a user's own conversations and roles, the streams. */
export function aiRoutes(state: ServerState): Route[] {
  const streams = streamControlOf(state);
  const api = (path: string) => `${API_PREFIX}${path}`;
  const signedIn = (ctx: Parameters<Route['handler']>[0]) => identify(state, ctx);

  return [
    ...chatRoutes(state, streams),
    ...generateRoutes(state, streams),
    ...myRoleRoutes(state),
    ...knowledgeRoutes(state),
    ...imageRoutes(state),
    {
      // The models of one type (chat 1, image 2, …) for pickers; every enabled model without a type.
      method: 'GET',
      path: api('/ai/model/simple-list'),
      handler: (ctx) => {
        signedIn(ctx);
        const type = ctx.query('type');
        const models = aiTable(state, '/ai/model').all().filter((m) => String(m.status) === '0' && (!type || String(m.type) === type));
        models.sort((a, b) => Number(a.sort ?? 0) - Number(b.sort ?? 0) || a.id - b.id);
        return ok(models.map((m) => ({ id: m.id, name: m.name, model: m.model, platform: m.platform })));
      },
    },
    ...(['create', 'update'] as const).map((action) => ({
      // A chat role is listed with the name of its model.
      method: action === 'create' ? 'POST' : 'PUT',
      path: api(`/ai/chat-role/${action}`),
      handler: (ctx: Parameters<Route['handler']>[0]) => {
        requirePermission(signedIn(ctx), `ai:chat-role:${action}`);
        const body = withModelName(state, ctx.json<Record<string, unknown>>());
        const roles = aiTable(state, '/ai/chat-role');
        if (action === 'create') return ok(roles.create(body));
        roles.update(body);
        return ok(true);
      },
    })),
    ...(['/ai/knowledge/create', '/ai/knowledge/update'] as const).map((path) => ({
      // A knowledge base is listed with the name of its embedding model.
      method: path.endsWith('create') ? 'POST' : 'PUT',
      path: api(path),
      handler: (ctx: Parameters<Route['handler']>[0]) => {
        requirePermission(signedIn(ctx), `ai:knowledge:${path.endsWith('create') ? 'create' : 'update'}`);
        const body = ctx.json<Record<string, unknown>>();
        const model = body.embeddingModelId == null ? undefined : aiTable(state, '/ai/model').find((m) => m.id === Number(body.embeddingModelId));
        if (body.embeddingModelId != null && (!model || String(model.type) !== '5')) refuse(CONSOLE_CODES.invalid, `向量模型不存在（编号 ${String(body.embeddingModelId)}）`);
        const record = { ...body, embeddingModel: model?.name ?? null };
        const bases = aiTable(state, '/ai/knowledge');
        if (path.endsWith('create')) return ok(bases.create(record));
        bases.update(record);
        return ok(true);
      },
    })),
    ...([
      ['/ai/chat/conversation', 'ai:chat-conversation'],
      ['/ai/chat/message', 'ai:chat-message'],
    ] as const).map(([prefix, permission]) => ({
      method: 'DELETE',
      path: api(`${prefix}/delete-by-admin`),
      handler: (ctx: Parameters<Route['handler']>[0]) => {
        requirePermission(signedIn(ctx), `${permission}:delete`);
        aiTable(state, prefix).delete(idOf(ctx.query('id'), 'id'));
        return ok(true);
      },
    })),
    ...([
      ['/ai/image', 'ai:image', '图片'],
      ['/ai/music', 'ai:music', '音乐'],
    ] as const).map(([prefix, permission, noun]) => ({
      // Publishing: only a finished picture or song can be made public or private.
      method: 'PUT',
      path: api(`${prefix}/update`),
      handler: (ctx: Parameters<Route['handler']>[0]) => {
        requirePermission(signedIn(ctx), `${permission}:update`);
        const body = ctx.json<{ id?: unknown; publicStatus?: unknown }>();
        const table = aiTable(state, prefix);
        const id = idOf(body.id, 'id');
        if (typeof body.publicStatus !== 'boolean') refuse(CONSOLE_CODES.invalid, '是否发布应为 true 或 false');
        if (Number(table.get(id).status) !== 20) refuse(CONSOLE_CODES.invalid, `只有已完成的${noun}才能发布`);
        table.patch(id, { publicStatus: body.publicStatus });
        return ok(true);
      },
    })),
  ];
}

function withModelName(state: ServerState, body: Record<string, unknown>): Record<string, unknown> {
  if (body.modelId === undefined || body.modelId === null || body.modelId === '') return { ...body, modelId: null, modelName: null };
  const model = aiTable(state, '/ai/model').find((m) => m.id === Number(body.modelId));
  if (!model) refuse(CONSOLE_CODES.invalid, `模型不存在（编号 ${String(body.modelId)}）`);
  return { ...body, modelName: model.name };
}
