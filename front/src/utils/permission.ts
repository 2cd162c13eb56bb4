import { t } from '@/hooks/web/useI18n'
import { useUserStoreWithOut } from '@/store/modules/user'
import { readCachedPermissionInfo } from '@/utils/permissionInfo'

/** The permission that grants every operation. */
export const ALL_PERMISSION = '*:*:*'
/** The role that holds every role. */
export const SUPER_ADMIN_ROLE = 'super_admin'

function requiredList(value: unknown, errorKey: string): string[] {
  if (!Array.isArray(value) || value.length === 0) throw new Error(t(errorKey))
  return value.map(String)
}

/** Whether the signed-in user holds one of `permissions` (or every permission). */
export function checkPermi(permissions: unknown): boolean {
  const wanted = requiredList(permissions, 'permission.hasPermission')
  const held = useUserStoreWithOut().permissions
  return held.has(ALL_PERMISSION) || wanted.some((permission) => held.has(permission))
}

/** Whether the cached user info holds one of `roles` (or the super administrator's role). */
export function checkRole(roles: unknown): boolean {
  const wanted = requiredList(roles, 'permission.hasRole')
  const held = readCachedPermissionInfo()?.roles ?? []
  return held.some((role) => role === SUPER_ADMIN_ROLE || wanted.includes(role))
}
