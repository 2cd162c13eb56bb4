import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import { CacheKey, CacheWriteError, useCache } from '../useCache'

describe('useCache', () => {
  beforeEach(() => {
    localStorage.clear()
    sessionStorage.clear()
  })

  afterEach(() => {
    vi.useRealTimers()
    vi.restoreAllMocks()
  })

  it('keeps a value without expiry and shares it between wrappers of one storage', () => {
    useCache().wsCache.set('answer', { n: 42, list: ['a'] })
    expect(useCache().wsCache.get('answer')).toEqual({ n: 42, list: ['a'] })
    expect(useCache('sessionStorage').wsCache.get('answer')).toBeNull()
  })

  it('drops an entry read after its expiry', () => {
    vi.useFakeTimers()
    vi.setSystemTime(new Date('2025-03-01T08:00:00Z'))
    const { wsCache } = useCache('sessionStorage')
    wsCache.set(CacheKey.DICT_CACHE, { sex: [] }, { exp: 60 })
    vi.advanceTimersByTime(59_999)
    expect(wsCache.get(CacheKey.DICT_CACHE)).toEqual({ sex: [] })
    vi.advanceTimersByTime(1)
    expect(wsCache.get(CacheKey.DICT_CACHE)).toBeNull()
    expect(sessionStorage.getItem(CacheKey.DICT_CACHE)).toBeNull()
  })

  it('deletes by key', () => {
    const { wsCache } = useCache()
    wsCache.set(CacheKey.LANG, 'en')
    wsCache.delete(CacheKey.LANG)
    expect(localStorage.getItem(CacheKey.LANG)).toBeNull()
  })

  it.each([
    ['text that is not JSON', '{"c":1,'],
    ['a wrapper whose value is not JSON', JSON.stringify({ c: 1, e: 8.64e15, v: '{broken' })],
    ['a plain value written without the wrapper', '"zh-CN"'],
  ])('reads %s as absent instead of throwing', (_case, raw) => {
    vi.spyOn(console, 'warn').mockImplementation(() => {})
    localStorage.setItem(CacheKey.LANG, raw)
    expect(useCache().wsCache.get(CacheKey.LANG)).toBeNull()
  })

  it('fails the write when the storage is full', () => {
    const { wsCache } = useCache()
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError')
    })
    expect(() => wsCache.set(CacheKey.THEME, { elColorPrimary: '#000' })).toThrow(CacheWriteError)
  })
})
