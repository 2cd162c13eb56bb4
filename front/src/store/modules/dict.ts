import { defineStore } from 'pinia'

import { getSimpleDictDataList } from '@/api/system/dict/dict.data'
import { CacheKey, useCache } from '@/hooks/web/useCache'
import { isRecord } from '@/utils/typeGuards'

import { store } from '../index'

const { wsCache } = useCache('sessionStorage')

/** How long the loaded dictionaries stay in the session cache. */
export const DICT_CACHE_SECONDS = 60

/** One option of a dictionary type. */
export interface DictOption {
  /** The value as the server stores it. */
  value: string
  /** The text shown. */
  label: string
  /** Tag style: "default", "primary", "success", "info", "warning", "danger" or empty. */
  colorType: string
  /** A colour such as "#ff4500", or empty. */
  cssClass: string
}

export type DictMap = Record<string, DictOption[]>

function text(value: unknown): string {
  return value === undefined || value === null ? '' : String(value)
}

/** A reply that is a list is taken as it is, a record's `data` field otherwise. */
function rowsOf(reply: unknown): unknown[] {
  if (Array.isArray(reply)) return reply
  if (isRecord(reply) && Array.isArray(reply.data)) return reply.data
  return []
}

/** Groups the rows by `dictType`, keeping the server's order within each type. */
export function groupDictRows(rows: unknown[]): DictMap {
  const map: DictMap = {}
  for (const row of rows) {
    if (!isRecord(row) || typeof row.dictType !== 'string') continue
    const option: DictOption = {
      value: row.value as string,
      label: text(row.label),
      colorType: text(row.colorType),
      cssClass: text(row.cssClass),
    }
    ;(map[row.dictType] ??= []).push(option)
  }
  return map
}

function isDictMap(value: unknown): value is DictMap {
  return (
    isRecord(value) &&
    Object.values(value).every(
      (options) => Array.isArray(options) && options.every((option) => isRecord(option)),
    )
  )
}

function readCachedDictMap(): DictMap | null {
  const cached = wsCache.get(CacheKey.DICT_CACHE)
  return isDictMap(cached) ? cached : null
}

/** The rows, or null when the call failed (logged; the HTTP client has shown its message). */
async function fetchDictRows(): Promise<unknown[] | null> {
  try {
    return rowsOf(await getSimpleDictDataList())
  } catch (error) {
    console.warn('[字典] 加载失败:', error instanceof Error ? error.message : error)
    return null
  }
}

interface DictState {
  dictMap: DictMap
  isSetDict: boolean
}

export const useDictStore = defineStore('dict', {
  state: (): DictState => ({
    dictMap: {},
    isSetDict: false,
  }),
  getters: {
    /** The cached map while it lives, else the map this window loaded. */
    getDictMap(state): DictMap {
      return readCachedDictMap() ?? state.dictMap
    },
    getIsSetDict: (state) => state.isSetDict,
  },
  actions: {
    async setDictMap(): Promise<void> {
      const cached = readCachedDictMap()
      if (cached) {
        this.dictMap = cached
        this.isSetDict = true
        return
      }
      const rows = await fetchDictRows()
      // A failed call counts as no rows for this window, which goes on without dictionaries; it
      // is not cached, or the next page load (a reload cuts off a call in flight) would take the
      // empty map for a minute instead of asking again.
      const map = groupDictRows(rows ?? [])
      this.dictMap = map
      this.isSetDict = true
      if (rows !== null) wsCache.set(CacheKey.DICT_CACHE, map, { exp: DICT_CACHE_SECONDS })
    },
    /** The options of one type (undefined when unknown); starts loading when nothing is loaded. */
    getDictByType(type: string): DictOption[] | undefined {
      if (!this.isSetDict) {
        this.setDictMap().catch((error: unknown) => {
          console.error('[字典] 加载失败:', error)
        })
      }
      return this.getDictMap[type]
    },
  },
})

export function useDictStoreWithOut() {
  return useDictStore(store)
}
