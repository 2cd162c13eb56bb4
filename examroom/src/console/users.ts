import type { ServerState } from '../server/state.js';
import { USER_TABLE } from './signIn.js';

/** A user who can sign in (console account or student), as the password and SMS endpoints need. */
export interface SignInUser {
  id: number;
  tenantId: number;
  password: string;
  setPassword(password: string): void;
}

export function signInUser(state: ServerState, id: number): SignInUser | undefined {
  const account = state.console.account(id);
  if (account) return { id, tenantId: account.tenantId, password: account.password, setPassword: (p) => (account.password = p) };
  const student = state.catalogue.studentById(id);
  if (student) return { id, tenantId: student.tenantId, password: student.password, setPassword: (p) => (student.password = p) };
  return undefined;
}

/** The user whose profile holds this mobile number, in the school. */
export function signInUserByMobile(state: ServerState, tenantId: number | undefined, mobile: string): SignInUser | undefined {
  const row = state.console.mustTable(USER_TABLE).find((r) => r.mobile === mobile);
  const user = row ? signInUser(state, row.id) : undefined;
  return user && (tenantId === undefined || user.tenantId === tenantId) ? user : undefined;
}

export const MOBILE_PATTERN = /^1[3-9]\d{9}$/;
export const EMAIL_PATTERN = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;
