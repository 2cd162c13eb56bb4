import type { MenuNode, PermissionInfo, UserProfile } from '@/api/login/types'
import { CacheKey, useCache } from '@/hooks/web/useCache'
import { isRecord, isStringArray } from '@/utils/typeGuards'

/** The profile of nobody signed in. */
export function initialUserProfile(): UserProfile {
  return { id: 0, avatar: '', nickname: '', deptId: 0, sex: '1' }
}

/**
 * The permission info in a known shape, or null when the value is not one (a corrupt cache entry
 * or an unexpected reply). Missing lists read as empty, missing profile fields as their initial.
 */
export function toPermissionInfo(value: unknown): PermissionInfo | null {
  if (!isRecord(value)) return null
  const { permissions, roles, user, menus } = value
  if (permissions !== undefined && !isStringArray(permissions)) return null
  if (roles !== undefined && !isStringArray(roles)) return null
  if (user !== undefined && !isRecord(user)) return null
  if (menus !== undefined && menus !== null && !Array.isArray(menus)) return null
  return {
    permissions: permissions ?? [],
    roles: roles ?? [],
    user: { ...initialUserProfile(), ...(user as Partial<UserProfile> | undefined) },
    menus: (menus ?? []) as MenuNode[],
  }
}

/** The permission info cached under "user", or null when there is none or it is unreadable. */
export function readCachedPermissionInfo(): PermissionInfo | null {
  const { wsCache } = useCache()
  return toPermissionInfo(wsCache.get(CacheKey.USER))
}
