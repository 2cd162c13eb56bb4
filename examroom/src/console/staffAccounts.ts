// Staff made on the user page sign in to the console like the built-in accounts: with the password
// given when they were made (or last reset) and the rights of the menus their roles hold, read
// afresh at every sign-in. Passwords are kept as salted hashes only.
import { randomBytes, scryptSync, timingSafeEqual } from 'node:crypto';
import type { ServerState } from '../server/state.js';
import { CONSOLE_ACCOUNTS, type ConsoleAccount, type ConsoleRole } from './accounts.js';
import type { Row } from './types.js';

const USERS = '/system/user';
const ROLES = '/system/role';
const MENUS = '/system/menu';
/** Staff rows belong to the school of the built-in accounts. */
const STAFF_SCHOOL = CONSOLE_ACCOUNTS[0]!.tenantId;
const STAFF_USER_TYPE = '0';
const ENABLED = '0';

interface StoredPassword {
  salt: Buffer;
  hash: Buffer;
}

const hashOf = (password: string, salt: Buffer) => scryptSync(password, salt, 32);

/** The passwords of staff made or reset in the console, by user id. */
export class StaffPasswords {
  private readonly stored = new Map<number, StoredPassword>();

  set(userId: number, password: string): void {
    const salt = randomBytes(16);
    this.stored.set(userId, { salt, hash: hashOf(password, salt) });
  }

  matches(userId: number, password: string): boolean {
    const entry = this.stored.get(userId);
    return entry !== undefined && timingSafeEqual(entry.hash, hashOf(password, entry.salt));
  }

  has(userId: number): boolean {
    return this.stored.has(userId);
  }
}

/** The rights the enabled roles give: the permissions of the menus they hold (a menu may list several, comma-separated). */
export function rightsOfRoles(roles: readonly Row[], menus: readonly Row[]): string[] {
  const menuIds = new Set(roles.flatMap((role) => (Array.isArray(role.menuIds) ? role.menuIds.map(Number) : [])));
  const rights = menus
    .filter((menu) => menuIds.has(menu.id))
    .flatMap((menu) => String(menu.permission ?? '').split(','))
    .map((right) => right.trim())
    .filter((right) => right !== '');
  return [...new Set(rights)];
}

/**
 * The console account of an enabled staff user of the user page whose password matches, with the
 * rights of their enabled roles; undefined for anyone else (students sign in to the exam client).
 */
export function staffSignIn(state: ServerState, tenantId: number, username: string | undefined, password: string | undefined): ConsoleAccount | undefined {
  if (tenantId !== STAFF_SCHOOL || !username || typeof password !== 'string') return undefined;
  const tables = state.console;
  const user = tables.mustTable(USERS).find((row) => row.username === username && String(row.userType ?? STAFF_USER_TYPE) === STAFF_USER_TYPE);
  if (!user || String(user.status) !== ENABLED || !tables.staffPasswords.matches(user.id, password)) return undefined;
  const roleIds = new Set(Array.isArray(user.roleIds) ? user.roleIds.map(Number) : []);
  const roles = tables.mustTable(ROLES).all().filter((role) => roleIds.has(role.id) && String(role.status) === ENABLED);
  const account: ConsoleAccount = {
    id: user.id,
    tenantId,
    username,
    // Never compared: staff passwords are checked against their hashes only.
    password: randomBytes(24).toString('base64'),
    nickname: String(user.nickname ?? username),
    deptId: Number(user.deptId ?? 0),
    postIds: Array.isArray(user.postIds) ? user.postIds.map(Number) : [],
    sex: Number(user.sex) === 2 ? 2 : 1,
    mobile: String(user.mobile ?? ''),
    email: String(user.email ?? ''),
    roles: roles.map((role): ConsoleRole => ({ code: String(role.code), name: String(role.name) })),
    permissions: rightsOfRoles(roles, tables.mustTable(MENUS).all()),
  };
  const known = tables.accounts.findIndex((a) => a.id === account.id);
  if (known >= 0) tables.accounts.splice(known, 1, account);
  else tables.accounts.push(account);
  return account;
}
