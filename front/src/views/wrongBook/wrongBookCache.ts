// The wrong-answer book keeps its two lists in local storage for a while, per user, so that
// opening the book again does not ask the server each time.

import { isRecord } from '@/utils/typeGuards'

export const CACHE_CONFIG = {
  ERROR_QUESTIONS_KEY: 'wrongbook_error_questions',
  SPECIALTY_LIST_KEY: 'wrongbook_specialty_list',
  /** 30 minutes for the records; 5 minutes when there were none. */
  ERROR_QUESTIONS_LIFETIME_MS: 1_800_000,
  EMPTY_ERROR_QUESTIONS_LIFETIME_MS: 300_000,
  /** 1 hour for the specialties; 10 minutes when the server sent no list. */
  SPECIALTY_LIST_LIFETIME_MS: 3_600_000,
  EMPTY_SPECIALTY_LIST_LIFETIME_MS: 600_000,
  VERSION: '1',
} as const

export type CacheUserId = string | number

export function errorQuestionsKey(userId: CacheUserId): string {
  return `${CACHE_CONFIG.ERROR_QUESTIONS_KEY}_all_${userId}`
}

export function specialtyListKey(userId: CacheUserId): string {
  return `${CACHE_CONFIG.SPECIALTY_LIST_KEY}_${userId}`
}

/** One stored entry. */
export interface CacheEntry<T> {
  data: T
  timestamp: number
  /** Milliseconds since the epoch. */
  expireTime: number
  version: string
  userId: string
}

function readEntry(key: string): Record<string, unknown> | null {
  const text = localStorage.getItem(key)
  if (text === null) return null
  try {
    const entry: unknown = JSON.parse(text)
    if (isRecord(entry) && 'data' in entry && typeof entry.expireTime === 'number') return entry
  } catch (error) {
    console.warn(`[错题集] 缓存 "${key}" 无法读取:`, error)
    return null
  }
  console.warn(`[错题集] 缓存 "${key}" 格式不符`)
  return null
}

export const cacheUtils = {
  /** Keeps `data` for `lifetimeMs`; a refused write is logged, the page works on without it. */
  set<T>(key: string, data: T, lifetimeMs: number, userId: CacheUserId): void {
    const now = Date.now()
    const entry: CacheEntry<T> = {
      data,
      timestamp: now,
      expireTime: now + lifetimeMs,
      version: CACHE_CONFIG.VERSION,
      userId: String(userId),
    }
    try {
      localStorage.setItem(key, JSON.stringify(entry))
    } catch (error) {
      console.warn(`[错题集] 缓存 "${key}" 写入失败:`, error)
    }
  },

  /**
   * The data of a valid entry for `userId`, else null. An entry of another user or past its
   * time is removed; an unreadable one is read as absent.
   */
  get<T>(key: string, userId: CacheUserId): T | null {
    const entry = readEntry(key)
    if (entry === null) return null
    if (String(entry.userId) !== String(userId) || Date.now() > (entry.expireTime as number)) {
      localStorage.removeItem(key)
      return null
    }
    return entry.data as T
  },

  remove(key: string): void {
    localStorage.removeItem(key)
  },
}
