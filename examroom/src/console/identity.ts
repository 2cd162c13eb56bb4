import type { Student, Tenant } from '../data/types.js';
import type { RequestContext } from '../http/types.js';
import { NOT_SIGNED_IN, refuse } from '../server/envelope.js';
import type { Session } from '../server/sessions.js';
import { tenantHeader, type ServerState } from '../server/state.js';
import { hasPermission, type ConsoleAccount, type ConsoleRole } from './accounts.js';
import { CONSOLE_CODES } from './codes.js';

/** Who sent a request: a student of the exam client or a console account, with their rights. */
export interface Identity {
  session: Session;
  tenant: Tenant;
  userId: number;
  permissions: readonly string[];
  roles: readonly ConsoleRole[];
  student?: Student;
  account?: ConsoleAccount;
}

export const STUDENT_ROLE: ConsoleRole = { code: 'student', name: '学生' };

/** The signed-in user of a request: a live bearer token of the school named by `tenant-id`. */
export function identify(state: ServerState, ctx: RequestContext): Identity {
  const match = /^Bearer\s+(\S+)$/i.exec(ctx.headers.authorization ?? '');
  const session = match ? state.sessions.byAccessToken(match[1]!) : undefined;
  if (!session) refuse(CONSOLE_CODES.unauthorised, NOT_SIGNED_IN);
  const tenantId = tenantHeader(ctx);
  if (tenantId === undefined) refuse(CONSOLE_CODES.invalid, '请求的租户标识未传递，请进行排查');
  if (Number(tenantId) !== session.tenantId) refuse(CONSOLE_CODES.forbidden, `租户不匹配：令牌属于租户 ${session.tenantId}，请求的租户为 ${tenantId}`);
  const tenant = state.catalogue.tenantById(session.tenantId);
  if (!tenant) refuse(CONSOLE_CODES.unauthorised, NOT_SIGNED_IN);
  const student = state.catalogue.studentById(session.studentId);
  if (student) return { session, tenant, userId: student.id, permissions: state.catalogue.permissions, roles: [STUDENT_ROLE], student };
  const account = state.console.account(session.studentId);
  if (!account) refuse(CONSOLE_CODES.unauthorised, NOT_SIGNED_IN);
  return { session, tenant, userId: account.id, permissions: account.permissions, roles: account.roles, account };
}

export function requirePermission(identity: Identity, permission: string): void {
  if (!hasPermission(identity.permissions, permission)) {
    refuse(CONSOLE_CODES.forbidden, `没有该操作权限（需要 ${permission}）`);
  }
}
