import WebStorageCache from 'web-storage-cache'

/** Keys of the client core kept in browser storage (all windows of the origin share them). */
export const CacheKey = {
  /** Menu tree of the signed-in user (local). */
  ROLE_ROUTERS: 'roleRouters',
  /** Whole permission info {permissions, roles, user, menus} (local). */
  USER: 'user',
  /** Dark mode on or off (local). The key is the empty text, kept so for existing installations. */
  IS_DARK: '',
  /** Current language, "zh-CN" or "en" (local). */
  LANG: 'lang',
  /** Theme colour record (local). */
  THEME: 'theme',
  /** Layout name (local). */
  LAYOUT: 'layout',
  /** Dictionary options grouped by type (session, 60 seconds). */
  DICT_CACHE: 'dictCache',
  /** Remembered login form (local, 30 days). */
  LoginForm: 'loginForm',
  /** Tenant id sent as the header tenant-id (local). */
  TenantId: 'tenantId',
} as const

export type CacheKeyName = (typeof CacheKey)[keyof typeof CacheKey]

export type CacheStorageName = 'localStorage' | 'sessionStorage'

export interface CacheSetOptions {
  /** Lifetime in seconds; without it the entry never expires. */
  exp?: number
}

/** Expiring key-value storage: values are JSON with an optional expiry. */
export interface ExpiringCache {
  /**
   * The value stored under `key`, or null when there is none, it expired (the entry is dropped)
   * or it cannot be read back (the entry is dropped too). Callers check the shape they expect.
   */
  get(key: string): unknown
  set(key: string, value: unknown, options?: CacheSetOptions): void
  delete(key: string): void
}

function browserStorage(name: CacheStorageName): Storage {
  return name === 'sessionStorage' ? window.sessionStorage : window.localStorage
}

/** Thrown when the browser refuses a write (storage full or blocked); writes are never dropped. */
export class CacheWriteError extends Error {
  constructor(key: string, cause: unknown) {
    super(`Could not store "${key}" in browser storage: ${String(cause)}`, { cause })
    this.name = 'CacheWriteError'
  }
}

function createExpiringCache(name: CacheStorageName): ExpiringCache {
  const storage = browserStorage(name)
  const cache = new WebStorageCache({ storage })
  // The library only warns when the quota is exceeded; the caller must learn that nothing was kept.
  ;(cache as unknown as { quotaExceedHandler: unknown }).quotaExceedHandler = (
    key: string,
    _value: unknown,
    _options: unknown,
    error: unknown,
  ) => {
    throw new CacheWriteError(key, error)
  }
  return {
    get(key) {
      try {
        return cache.get(key) as unknown
      } catch (error) {
        // A wrapper whose inner value is not JSON (edited by hand, truncated): treat it as absent
        // so that a window still boots, and drop it so that the next write starts clean.
        console.warn(`[缓存] 无法读取 "${key}"，已删除:`, error)
        storage.removeItem(key)
        return null
      }
    },
    set(key, value, options) {
      cache.set(key, value, options?.exp === undefined ? undefined : { exp: options.exp })
    },
    delete(key) {
      cache.delete(key)
    },
  }
}

/**
 * An expiring wrapper over localStorage (default) or sessionStorage. Every call makes a new
 * wrapper; all wrappers of one storage see the same entries.
 */
export function useCache(type: CacheStorageName = 'localStorage'): { wsCache: ExpiringCache } {
  return { wsCache: createExpiringCache(type) }
}
