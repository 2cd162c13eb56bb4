import type { ServerState } from '../server/state.js';
import type { ConsoleAccount } from './accounts.js';
import type { Identity } from './identity.js';
import { menusFor } from './menus.js';

export const USER_TABLE = '/system/user';

/** The console account that a sign-in form names with its password, in the given school. */
export function accountSignIn(state: ServerState, tenantId: number, form: { username?: string; password?: string }): ConsoleAccount | undefined {
  const account = state.console.accountByUsername(tenantId, form.username);
  if (!account || account.password !== form.password) return undefined;
  const row = state.console.mustTable(USER_TABLE).find((r) => r.id === account.id);
  // A user the console disabled cannot sign in.
  return row && String(row.status) === '1' ? undefined : account;
}

/** The permission info of a console account: rights, roles, the user card and its menu tree. */
export function accountPermissionInfo(state: ServerState, identity: Identity & { account: ConsoleAccount }): Record<string, unknown> {
  const { account } = identity;
  const row = state.console.mustTable(USER_TABLE).find((r) => r.id === account.id);
  return {
    permissions: [...account.permissions],
    roles: account.roles.map((r) => r.code),
    user: {
      id: account.id,
      avatar: String(row?.avatar ?? ''),
      nickname: String(row?.nickname ?? account.nickname),
      deptId: Number(row?.deptId ?? account.deptId),
      sex: String(row?.sex ?? account.sex),
    },
    menus: menusFor(account.permissions),
  };
}
