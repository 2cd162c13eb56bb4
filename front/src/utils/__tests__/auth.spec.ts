import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import { CacheKey, useCache } from '@/hooks/web/useCache'

import {
  deleteUserCache,
  getAccessToken,
  getCachedTenantId,
  getLoginForm,
  getRefreshToken,
  hasRawAccessToken,
  removeLoginForm,
  removeToken,
  setCachedTenantId,
  setLoginForm,
  setToken,
} from '../auth'

const THIRTY_DAYS_MS = 30 * 24 * 60 * 60 * 1000

describe('tokens', () => {
  beforeEach(() => localStorage.clear())

  it('stores the pair so that a plain read of ACCESS_TOKEN sees it until removal', () => {
    expect(localStorage.getItem('ACCESS_TOKEN')).toBeNull()
    setToken({ accessToken: 'a-1', refreshToken: 'r-1' })
    expect(localStorage.getItem('ACCESS_TOKEN')).toBeTruthy()
    expect(hasRawAccessToken()).toBe(true)
    expect(getAccessToken()).toBe('a-1')
    expect(getRefreshToken()).toBe('r-1')

    removeToken()
    expect(localStorage.getItem('ACCESS_TOKEN')).toBeNull()
    expect(localStorage.getItem('REFRESH_TOKEN')).toBeNull()
    expect(hasRawAccessToken()).toBe(false)
    expect(getAccessToken()).toBeNull()
  })

  it('writes the refresh token before the access token', () => {
    const setItem = vi.spyOn(Storage.prototype, 'setItem')
    setToken({ accessToken: 'a', refreshToken: 'r' })
    expect(setItem.mock.calls.map(([key]) => key)).toEqual(['REFRESH_TOKEN', 'ACCESS_TOKEN'])
    setItem.mockRestore()
  })

  it('never expires the tokens', () => {
    vi.useFakeTimers()
    setToken({ accessToken: 'a', refreshToken: 'r' })
    vi.advanceTimersByTime(10 * 365 * 24 * 60 * 60 * 1000)
    expect(getAccessToken()).toBe('a')
    vi.useRealTimers()
  })

  it('deletes the cached user and menu tree', () => {
    const { wsCache } = useCache()
    wsCache.set(CacheKey.USER, { roles: [] })
    wsCache.set(CacheKey.ROLE_ROUTERS, [])
    deleteUserCache()
    expect(localStorage.getItem('user')).toBeNull()
    expect(localStorage.getItem('roleRouters')).toBeNull()
  })
})

describe('tenant id', () => {
  beforeEach(() => localStorage.clear())

  it.each([[1], ['12']])('keeps %j', (tenantId) => {
    setCachedTenantId(tenantId)
    expect(getCachedTenantId()).toBe(tenantId)
  })

  it('reads nothing from an absent or malformed entry', () => {
    expect(getCachedTenantId()).toBeNull()
    useCache().wsCache.set(CacheKey.TenantId, { id: 1 })
    expect(getCachedTenantId()).toBeNull()
  })
})

describe('remembered login form', () => {
  beforeEach(() => localStorage.clear())
  afterEach(() => vi.useRealTimers())

  it.each([
    ['ASCII', 'S3cret&pass#1+x'],
    ['Chinese (51 bytes)', '密'.repeat(17)],
    ['53 ASCII bytes', 'p'.repeat(53)],
  ])('returns a %s password as given without keeping it in the clear', async (_case, password) => {
    const form = { username: '2024001', password, rememberMe: true, tenantName: '星河职业学校' }
    await setLoginForm(form)

    const raw = localStorage.getItem('loginForm') ?? ''
    expect(raw).not.toBe('')
    expect(raw).not.toContain(password)
    expect(raw).not.toContain(JSON.stringify(password).slice(1, -1))
    expect(form.password).toBe(password)
    expect(await getLoginForm()).toEqual(form)
  })

  it.each([
    ['54 ASCII bytes', 'p'.repeat(54)],
    // Few UTF-16 units but many UTF-8 bytes: the library alone would pad too little (60 bytes) or
    // store a cipher text that never decrypts (75 bytes).
    ['20 Chinese characters (60 bytes)', '码'.repeat(20)],
    ['25 Chinese characters (75 bytes)', '码'.repeat(25)],
  ])('stores a %s password as false', async (_case, password) => {
    await setLoginForm({ username: 'u', password })
    expect(await getLoginForm()).toEqual({ username: 'u', password: false })
  })

  it('reads a password encrypted with another key pair as false', async () => {
    const other = btoa(String.fromCharCode(...Array.from({ length: 64 }, (_, i) => (i * 37) % 256)))
    useCache().wsCache.set(CacheKey.LoginForm, { username: 'u', password: other })
    expect(await getLoginForm()).toEqual({ username: 'u', password: false })
  })

  it('is gone 30 days and one second after it was stored', async () => {
    vi.useFakeTimers()
    vi.setSystemTime(new Date('2025-03-01T08:00:00Z'))
    await setLoginForm({ username: 'u', password: 'p' })
    vi.advanceTimersByTime(THIRTY_DAYS_MS - 1000)
    expect(await getLoginForm()).toEqual({ username: 'u', password: 'p' })
    vi.advanceTimersByTime(2000)
    expect(await getLoginForm()).toBeNull()
    expect(localStorage.getItem('loginForm')).toBeNull()
  })

  it('reads nothing from a malformed entry and can be removed', async () => {
    useCache().wsCache.set(CacheKey.LoginForm, 'not a form')
    expect(await getLoginForm()).toBeNull()
    await setLoginForm({ username: 'u', password: 'p' })
    removeLoginForm()
    expect(await getLoginForm()).toBeNull()
  })
})
