import type { RequestContext } from '../../../http/types.js';
import { refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { identify, requirePermission, type Identity } from '../../identity.js';
import type { QueryReader } from '../../table.js';

/** The parameter names of a template text: every "{name}", first occurrence first. */
export function templateParams(content: unknown): string[] {
  const names: string[] = [];
  for (const match of String(content ?? '').matchAll(/\{([^{}\s]+)\}/g)) {
    if (!names.includes(match[1]!)) names.push(match[1]!);
  }
  return names;
}

/** The template text with each "{name}" replaced by its value (names without a value stay). */
export function fillTemplate(content: string, values: Record<string, unknown>): string {
  return content.replace(/\{([^{}\s]+)\}/g, (whole, name: string) => (name in values ? String(values[name] ?? '') : whole));
}

/** The signed-in user with `permission`. */
export function allowed(state: ServerState, ctx: RequestContext, permission: string): Identity {
  const identity = identify(state, ctx);
  requirePermission(identity, permission);
  return identity;
}

/** The JSON body as an object, or a 400 envelope. */
export function bodyOf(ctx: RequestContext): Record<string, unknown> {
  const body = ctx.json<unknown>();
  if (body === null || typeof body !== 'object' || Array.isArray(body)) refuse(CONSOLE_CODES.invalid, '请求内容必须是 JSON 对象');
  return body as Record<string, unknown>;
}

/** The request's query with some parameters fixed by the server (whose rows a user may see). */
export function withFixed(ctx: QueryReader, fixed: Record<string, string>): QueryReader {
  return {
    query: (name) => (name in fixed ? fixed[name] : ctx.query(name)),
    queryAll: (name) => (name in fixed ? [fixed[name]!] : ctx.queryAll(name)),
  };
}

/** The template parameters a test send carries: an object, each declared name given. */
export function sentParams(body: Record<string, unknown>, declared: readonly string[]): Record<string, unknown> {
  const params = body.templateParams ?? {};
  if (typeof params !== 'object' || params === null || Array.isArray(params)) refuse(CONSOLE_CODES.invalid, '模板参数应为 JSON 对象');
  const values = params as Record<string, unknown>;
  for (const name of declared) {
    if (values[name] === undefined || values[name] === null || values[name] === '') refuse(CONSOLE_CODES.invalid, `模板参数(${name})缺失`);
  }
  return values;
}
