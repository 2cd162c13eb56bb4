import type { ServerState } from '../../../server/state.js';
import { ALL_PERMISSIONS, type ConsoleRole } from '../../accounts.js';
import { USERS } from './userRoutes.js';

/** Role of the first account of a new school: it administers that school. */
export const TENANT_ADMIN: ConsoleRole = { code: 'tenant_admin', name: '租户管理员' };

export interface NewTenant {
  id: number;
  name: string;
  website: string;
  contactName: string;
  contactMobile: string;
  username: string;
  password: string;
}

/**
 * Opens a school the console just created: the platform knows it by name and bound address from
 * now on, and its administrator account signs in to it with the user name and password given.
 */
export function openTenant(state: ServerState, tenant: NewTenant): void {
  state.catalogue.tenants.push({ id: tenant.id, name: tenant.name, websites: [tenant.website] });
  const nickname = tenant.contactName || tenant.username;
  // The account's id comes from the user table, so that it never meets a student's or another account's.
  const id = state.console.mustTable(USERS).create({ username: tenant.username, nickname, status: 0, remark: `${tenant.name}管理员` });
  state.console.accounts.push({
    id, tenantId: tenant.id, username: tenant.username, password: tenant.password, nickname, deptId: 0, postIds: [], sex: 1,
    mobile: tenant.contactMobile, email: '', roles: [TENANT_ADMIN], permissions: [ALL_PERMISSIONS],
  });
}
