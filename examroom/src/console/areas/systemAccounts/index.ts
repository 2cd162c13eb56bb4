import type { ConsoleArea } from '../area.js';
import { page } from '../../menus/build.js';
import { TENANT_PACKAGE_TABLE, TENANT_TABLE } from './tenants.js';
import { tenantRoutes } from './tenantRoutes.js';
import { userRoutes } from './userRoutes.js';

/** System administration's accounts: schools (tenants) with their course authorisation, tenant packages, users. */
export const SYSTEM_ACCOUNTS: ConsoleArea = {
  name: 'systemAccounts',
  systemPages: [
    page(1100, 1, '用户管理', 'user', 'system/user/index', 'SystemUser', 'ep:avatar', 'system:user:query'),
    page(1101, 1, '租户列表', 'tenant', 'system/tenant/index', 'SystemTenant', 'ep:school', 'system:tenant:query'),
    page(1102, 1, '租户套餐', 'tenant-package', 'system/tenantPackage/index', 'SystemTenantPackage', 'ep:box', 'system:tenant-package:query'),
  ],
  tables: [() => TENANT_TABLE, () => TENANT_PACKAGE_TABLE],
  routes: (state) => [...tenantRoutes(state), ...userRoutes(state)],
};
