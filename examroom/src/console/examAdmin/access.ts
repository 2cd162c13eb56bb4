import type { RequestContext } from '../../http/types.js';
import { refuse } from '../../server/envelope.js';
import type { ServerState } from '../../server/state.js';
import type { ConsoleAccount } from '../accounts.js';
import { CONSOLE_CODES } from '../codes.js';
import { identify, requirePermission, type Identity } from '../identity.js';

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
