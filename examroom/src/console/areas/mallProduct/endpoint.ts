import type { RequestContext, Route } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { identify, requirePermission } from '../../identity.js';

export type Json = Record<string, unknown>;

/** An endpoint of the catalogue; `right` is the permission it needs (none: any signed-in user). */
export function route(state: ServerState, method: string, path: string, right: string | undefined, handler: (ctx: RequestContext) => unknown): Route {
  return {
    method,
    path: `${API_PREFIX}${path}`,
    handler: async (ctx) => {
      const identity = identify(state, ctx);
      if (right) requirePermission(identity, right);
      return ok(await handler(ctx));
    },
  };
}

export function body(ctx: RequestContext): Json {
  const value = ctx.json<unknown>();
  if (!value || typeof value !== 'object' || Array.isArray(value)) refuse(CONSOLE_CODES.invalid, '请求体应为 JSON 对象');
  return value as Json;
}
