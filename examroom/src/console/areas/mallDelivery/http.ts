import type { RequestContext, Route } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { identify, requirePermission, type Identity } from '../../identity.js';

export type Json = Record<string, unknown>;

/** An endpoint below /admin-api that needs a signed-in user with `right` (none: any user). */
export function route(
  state: ServerState, method: string, path: string, right: string | undefined, handler: (ctx: RequestContext, identity: Identity) => unknown,
): Route {
  return {
    method,
    path: `${API_PREFIX}${path}`,
    handler: async (ctx) => {
      const identity = identify(state, ctx);
      if (right) requirePermission(identity, right);
      return ok(await handler(ctx, identity));
    },
  };
}

export function body(ctx: RequestContext): Json {
  const value = ctx.json<unknown>();
  if (!value || typeof value !== 'object' || Array.isArray(value)) refuse(CONSOLE_CODES.invalid, '请求体应为 JSON 对象');
  return value as Json;
}

/** A whole number as the server's integer field takes it (money in fen); fractions and texts are refused. */
export function integer(value: unknown, label: string): number {
  if (typeof value !== 'number' || !Number.isInteger(value)) refuse(CONSOLE_CODES.invalid, `${label}必须是整数，收到 ${JSON.stringify(value)}`);
  return value;
}

export const isBlank = (v: unknown): boolean => v === undefined || v === null || v === '';
