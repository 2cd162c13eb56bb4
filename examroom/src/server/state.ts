import type { Catalogue } from '../data/catalogue.js';
import type { ConsoleState } from '../console/state.js';
import type { Student, Tenant } from '../data/types.js';
import type { RequestContext } from '../http/types.js';
import type { AttemptBook } from './attempts.js';
import { NOT_SIGNED_IN, refuse } from './envelope.js';
import type { ExamSocketHub } from './examSocket.js';
import type { ExamTime } from './examTime.js';
import type { Session, SessionBook } from './sessions.js';

export const API_PREFIX = '/admin-api';

export const STUDENTS_ONLY = '该接口仅供学生账号使用';

export interface ServerSettings {
  /** Value of the login-form mode that login_config answers. */
  loginMode: string;
  /** Refuse a second sign-in of a signed-in account with code 900001. */
  singleSession: boolean;
}

/** Everything the exam server's routes share. */
export interface ServerState {
  catalogue: Catalogue;
  sessions: SessionBook;
  attempts: AttemptBook;
  hub: ExamSocketHub;
  time: ExamTime;
  settings: ServerSettings;
  storageDir: string;
  /** The admin console's tables, accounts and services. */
  console: ConsoleState;
  baseUrl(): string;
}

export interface SignedIn {
  session: Session;
  student: Student;
  tenant: Tenant;
}

export function tenantHeader(ctx: RequestContext): string | undefined {
  const value = ctx.headers['tenant-id'];
  return typeof value === 'string' && value !== '' ? value : undefined;
}

/** The signed-in student of a request: a live bearer token of the school named by `tenant-id`. */
export function signedIn(state: ServerState, ctx: RequestContext): SignedIn {
  const auth = ctx.headers.authorization ?? '';
  const match = /^Bearer\s+(\S+)$/i.exec(auth);
  const session = match ? state.sessions.byAccessToken(match[1]!) : undefined;
  if (!session) refuse(401, NOT_SIGNED_IN);
  const tenantId = tenantHeader(ctx);
  if (tenantId === undefined) refuse(400, '请求的租户标识未传递，请进行排查');
  if (Number(tenantId) !== session.tenantId) refuse(403, `租户不匹配：令牌属于租户 ${session.tenantId}，请求的租户为 ${tenantId}`);
  const student = state.catalogue.studentById(session.studentId);
  const tenant = state.catalogue.tenantById(session.tenantId);
  // A console account is signed in, but not a student: 401 would only send it round the token refresh.
  if (!student && state.console.account(session.studentId)) refuse(403, STUDENTS_ONLY);
  if (!student || !tenant) refuse(401, NOT_SIGNED_IN);
  return { session, student, tenant };
}

export function requireText(value: unknown, name: string): string {
  if (value === undefined || value === null || String(value) === '') refuse(400, `缺少参数 ${name}`);
  return String(value);
}
