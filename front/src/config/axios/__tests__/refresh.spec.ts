import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest'

import { CacheKey, useCache } from '@/hooks/web/useCache'
import { getAccessToken, getRefreshToken, setCachedTenantId, setToken } from '@/utils/auth'

import { isRelogin, request, service } from '..'
import { ElMessageBox, resetElementPlusMocks } from './elementPlusMock'
import { deferred, flush, installChineseTexts, installFakeServer } from './fakeServer'
import type { FakeReply, RecordedCall } from './fakeServer'

vi.mock('element-plus', () => import('./elementPlusMock'))

const router = vi.hoisted(() => {
  const names = ['Redirect', 'Login', 'Home', 'Index', 'SystemUser']
  return {
    names,
    getRoutes: () => names.map((name) => ({ name })),
    hasRoute: (name: string) => names.includes(name),
    removeRoute: vi.fn((name: string) => names.splice(names.indexOf(name), 1)),
  }
})
vi.mock('@/router', () => ({ default: router }))

const TIMEOUT_TEXT = '登录超时,请重新登录!'
const EXPIRED: FakeReply = { body: { code: 401, msg: '账号未登录', data: null } }

const isRefresh = (call: RecordedCall) => call.path.startsWith('/system/auth/refresh-token')

/** A server whose valid access token is "new"; the refresh answers when the test says so. */
function serverWithRefresh(refreshReply: FakeReply) {
  const refreshGate = deferred<void>()
  const server = installFakeServer(async (call) => {
    if (isRefresh(call)) {
      await refreshGate.promise
      return refreshReply
    }
    if (call.headers.Authorization === 'Bearer new') return { body: { code: 0, data: call.path } }
    return EXPIRED
  })
  return { ...server, releaseRefresh: () => refreshGate.resolve() }
}

const sentTo = (calls: RecordedCall[], path: string) => calls.filter((call) => call.path === path)

beforeAll(installChineseTexts)

beforeEach(() => {
  localStorage.clear()
  resetElementPlusMocks()
  isRelogin.show = false
  window.history.replaceState({}, '', '/index')
})

afterEach(() => {
  vi.unstubAllGlobals()
  vi.restoreAllMocks()
})

describe('single-flight refresh', () => {
  it('refreshes once for three calls that meet 401 together and replays them in order', async () => {
    setToken({ accessToken: 'old', refreshToken: 'r1' })
    setCachedTenantId(1)
    const server = serverWithRefresh({
      body: { code: 0, data: { accessToken: 'new', refreshToken: 'r2', expiresTime: 1 } },
    })

    const results = Promise.all(['/a', '/b', '/c'].map((url) => request.get({ url })))
    await flush()
    expect(server.calls.filter(isRefresh)).toHaveLength(1)
    expect(server.calls.filter((call) => !isRefresh(call)).map((call) => call.path)).toEqual([
      '/a',
      '/b',
      '/c',
    ])

    server.releaseRefresh()
    await expect(results).resolves.toEqual(['/a', '/b', '/c'])

    const refresh = server.calls.find(isRefresh)!
    expect(refresh.method).toBe('POST')
    expect(refresh.query.get('refreshToken')).toBe('r1')
    expect(refresh.headers['tenant-id']).toBe('1')
    expect(refresh.headers).not.toHaveProperty('Authorization')

    const replays = server.calls.slice(4)
    expect(replays.map((call) => call.headers.Authorization)).toEqual(Array(3).fill('Bearer new'))
    // Waiting calls go first, in arrival order, then the call that started the refresh.
    expect(replays.map((call) => call.path)).toEqual(['/b', '/c', '/a'])
    expect(server.calls.filter(isRefresh)).toHaveLength(1)
    expect(getAccessToken()).toBe('new')
    expect(getRefreshToken()).toBe('r2')
    expect(ElMessageBox.confirm).not.toHaveBeenCalled()
  })

  it('releases the waiting calls and asks for a new sign-in when the refresh brings no tokens', async () => {
    setToken({ accessToken: 'old', refreshToken: 'stale' })
    const server = serverWithRefresh({ body: { code: 401, msg: '刷新令牌已过期', data: null } })

    const outcomes = Promise.allSettled(['/a', '/b'].map((url) => request.get({ url })))
    await flush()
    server.releaseRefresh()
    const settled = await outcomes

    expect(settled.map((outcome) => outcome.status)).toEqual(['rejected', 'rejected'])
    for (const outcome of settled) {
      expect((outcome as PromiseRejectedResult).reason).toEqual(new Error(TIMEOUT_TEXT))
    }
    // The waiting call was sent again with the token stored by then.
    expect(sentTo(server.calls, '/b').map((call) => call.headers.Authorization)).toEqual([
      'Bearer old',
      'Bearer old',
    ])
    expect(ElMessageBox.confirm).toHaveBeenCalledOnce()
    expect(getAccessToken()).toBe('old')
  })

  it('treats a failed refresh call like a refusal', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {})
    setToken({ accessToken: 'old', refreshToken: 'r1' })
    installFakeServer((call) => (isRefresh(call) ? { failure: 'network' } : EXPIRED))
    await expect(request.get({ url: '/a' })).rejects.toThrow(TIMEOUT_TEXT)
    expect(ElMessageBox.confirm).toHaveBeenCalledOnce()
  })
})

describe('a replayed call that meets 401 again', () => {
  it('asks for a new sign-in instead of refreshing again', async () => {
    setToken({ accessToken: 'old', refreshToken: 'r1' })
    let refreshes = 0
    const server = installFakeServer((call) => {
      if (!isRefresh(call)) return EXPIRED
      refreshes += 1
      return {
        body: {
          code: 0,
          data: { accessToken: `new${refreshes}`, refreshToken: `r${refreshes + 1}`, expiresTime: 1 },
        },
      }
    })
    await expect(request.get({ url: '/a' })).rejects.toThrow(TIMEOUT_TEXT)
    expect(refreshes).toBe(1)
    expect(sentTo(server.calls, '/a').map((call) => call.headers.Authorization)).toEqual([
      'Bearer old',
      'Bearer new1',
    ])
    expect(ElMessageBox.confirm).toHaveBeenCalledOnce()
  })
})

describe('relogin prompt', () => {
  it('shows the box once per window and fails every call with the timeout text', async () => {
    setToken({ accessToken: 'old', refreshToken: '' })
    localStorage.removeItem('REFRESH_TOKEN')
    const server = installFakeServer(() => EXPIRED)

    await expect(request.get({ url: '/a' })).rejects.toThrow(TIMEOUT_TEXT)
    await expect(request.get({ url: '/b' })).rejects.toThrow(TIMEOUT_TEXT)
    await expect(request.post({ url: '/c' })).rejects.toThrow(TIMEOUT_TEXT)

    expect(server.calls.filter(isRefresh)).toHaveLength(0)
    expect(ElMessageBox.confirm).toHaveBeenCalledOnce()
    expect(ElMessageBox.confirm).toHaveBeenCalledWith(
      TIMEOUT_TEXT,
      '系统提示',
      expect.objectContaining({
        confirmButtonText: '重新登录',
        showCancelButton: false,
        showClose: false,
        closeOnClickModal: false,
        closeOnPressEscape: false,
        type: 'warning',
      }),
    )
    expect(isRelogin.show).toBe(true)
  })

  it('shows nothing on a sign-in page, where the call settles without a reply', async () => {
    window.history.replaceState({}, '', '/login?redirect=/index')
    installFakeServer(() => EXPIRED)
    await expect(service.get('/a')).resolves.toBeUndefined()
    await expect(request.get({ url: '/a' })).rejects.toThrow('a new sign-in is needed')
    expect(ElMessageBox.confirm).not.toHaveBeenCalled()
    expect(isRelogin.show).toBe(false)
  })

  it('shows nothing while the permission guard loads the user info', async () => {
    isRelogin.show = true
    installFakeServer(() => EXPIRED)
    await expect(request.get({ url: '/a' })).rejects.toThrow(TIMEOUT_TEXT)
    expect(ElMessageBox.confirm).not.toHaveBeenCalled()
  })

  it('on "重新登录" forgets the sign-in, keeps only the static routes and reloads', async () => {
    const reload = vi.fn()
    vi.stubGlobal('location', { href: 'http://localhost:3000/index', reload })
    const answer = deferred<void>()
    ElMessageBox.confirm.mockImplementation(() => answer.promise as Promise<never>)
    setToken({ accessToken: 'old', refreshToken: '' })
    localStorage.removeItem('REFRESH_TOKEN')
    const { wsCache } = useCache()
    wsCache.set(CacheKey.USER, { roles: [] })
    wsCache.set(CacheKey.ROLE_ROUTERS, [])
    installFakeServer(() => EXPIRED)

    await expect(request.get({ url: '/a' })).rejects.toThrow(TIMEOUT_TEXT)
    expect(reload).not.toHaveBeenCalled()
    answer.resolve()
    await flush()

    expect(router.names).toEqual(['Redirect', 'Login'])
    expect(localStorage.getItem('ACCESS_TOKEN')).toBeNull()
    expect(localStorage.getItem('user')).toBeNull()
    expect(localStorage.getItem('roleRouters')).toBeNull()
    expect(isRelogin.show).toBe(false)
    expect(reload).toHaveBeenCalledOnce()
  })
})
