import type { RequestContext } from '../../http/types.js';
import { refuse } from '../../server/envelope.js';
import type { ServerState } from '../../server/state.js';
import type { ConsoleAccount } from '../accounts.js';
import { CONSOLE_CODES } from '../codes.js';
import { identify, requirePermission, type Identity } from '../identity.js';
import { MAX_PAGE_SIZE } from '../table.js';

/** Rights of the exam administration pages: reading, and the three rights their buttons show by. */
export const TASK_RIGHTS = {
  query: 'exam:task:query',
  create: 'system:sms-channel:create',
  update: 'system:sms-channel:update',
  delete: 'system:sms-channel:delete',
} as const;

export type TeacherIdentity = Identity & { account: ConsoleAccount };

/** A console account with `permission`; students and other users are refused. */
export function teacher(state: ServerState, ctx: RequestContext, permission: string): TeacherIdentity {
  const identity = identify(state, ctx);
  if (!identity.account) refuse(CONSOLE_CODES.forbidden, '学生账号不能管理考试任务');
  requirePermission(identity, permission);
  return identity as TeacherIdentity;
}

/** Whether the request's bearer token belongs to a console account (not a student). */
export function fromConsoleAccount(state: ServerState, ctx: RequestContext): boolean {
  const match = /^Bearer\s+(\S+)$/i.exec(ctx.headers.authorization ?? '');
  const session = match ? state.sessions.byAccessToken(match[1]!) : undefined;
  return session !== undefined && state.console.account(session.studentId) !== undefined;
}

/** A JSON body that is an object, or a 400 envelope. */
export function jsonObject(ctx: RequestContext): Record<string, unknown> {
  const body = ctx.json<unknown>();
  if (body === null || typeof body !== 'object' || Array.isArray(body)) refuse(CONSOLE_CODES.invalid, '请求内容必须是 JSON 对象');
  return body as Record<string, unknown>;
}

export function text(value: unknown): string {
  return value === undefined || value === null ? '' : String(value).trim();
}

function whole(ctx: RequestContext, name: string, fallback: number): number {
  const value = ctx.query(name);
  if (value === undefined || value === '') return fallback;
  if (!/^\d+$/.test(value)) refuse(CONSOLE_CODES.invalid, `${name} 必须是整数，收到 ${value}`);
  return Number(value);
}

/** The page of `rows` that the query's `pageNo` and `pageSize` (1 and 10 when absent) ask for. */
export function pageOf<T>(ctx: RequestContext, rows: T[]): { list: T[]; total: number } {
  const pageNo = whole(ctx, 'pageNo', 1);
  const pageSize = whole(ctx, 'pageSize', 10);
  if (pageNo < 1) refuse(CONSOLE_CODES.invalid, `页码 pageNo 最小值为 1，收到 ${pageNo}`);
  if (pageSize < 1 || pageSize > MAX_PAGE_SIZE) refuse(CONSOLE_CODES.invalid, `每页条数 pageSize 应在 1 到 ${MAX_PAGE_SIZE} 之间，收到 ${pageSize}`);
  const first = (pageNo - 1) * pageSize;
  return { list: rows.slice(first, first + pageSize), total: rows.length };
}
