// The shape every console area's own endpoints share: below the REST prefix, the caller signed in
// and holding the endpoint's right, the handler's result wrapped in the envelope.

import type { RequestContext, Route } from '../http/types.js';
import { ok, refuse } from '../server/envelope.js';
import { API_PREFIX, type ServerState } from '../server/state.js';
import { CONSOLE_CODES } from './codes.js';
import { identify, requirePermission, type Identity } from './identity.js';

export type Json = Record<string, unknown>;

/**
 * A console endpoint at `path` below the REST prefix (a RegExp is taken as the whole address).
 * `right` is the permission it needs; none: any signed-in user.
 */
export function consoleRoute(
  state: ServerState,
  method: string,
  path: string | RegExp,
  right: string | undefined,
  handler: (ctx: RequestContext, identity: Identity) => unknown,
): Route {
  return {
    method,
    path: typeof path === 'string' ? `${API_PREFIX}${path}` : path,
    handler: async (ctx) => {
      const identity = identify(state, ctx);
      if (right) requirePermission(identity, right);
      return ok(await handler(ctx, identity));
    },
  };
}

/** The request's JSON object; anything else is refused. */
export function jsonBody(ctx: RequestContext): Json {
  return jsonObject(ctx.json<unknown>());
}

/** `value` as a JSON object; anything else is refused. */
export function jsonObject(value: unknown): Json {
  if (!value || typeof value !== 'object' || Array.isArray(value)) refuse(CONSOLE_CODES.invalid, '请求体应为 JSON 对象');
  return value as Json;
}
