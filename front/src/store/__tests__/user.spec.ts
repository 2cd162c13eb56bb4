import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import type { PermissionInfo } from '@/api/login/types'
import { deferred, flush, installFakeServer } from '@/config/axios/__tests__/fakeServer'
import type { FakeReply, RecordedCall } from '@/config/axios/__tests__/fakeServer'
import { CacheKey, useCache } from '@/hooks/web/useCache'
import { getAccessToken, setToken } from '@/utils/auth'

import { LogoutTimeoutError, useUserStore } from '../modules/user'

vi.mock('element-plus', () => import('@/config/axios/__tests__/elementPlusMock'))

const INFO: PermissionInfo = {
  permissions: ['exam:task:query'],
  roles: ['student'],
  user: { id: 7, avatar: 'http://a/x.png', nickname: '张三', deptId: 3, sex: '1' },
  menus: [{ id: 5016, parentId: 0, name: '自主训练', path: '/selfTraining' }],
}

const { wsCache } = useCache()
let calls: RecordedCall[] = []

function serve(reply: (call: RecordedCall) => FakeReply | Promise<FakeReply>) {
  calls = installFakeServer(reply).calls
}

beforeEach(() => {
  localStorage.clear()
  setActivePinia(createPinia())
  serve((call) =>
    call.path === '/system/auth/get-permission-info'
      ? { body: { code: 0, data: INFO } }
      : { body: { code: 0, data: true } },
  )
})

afterEach(() => vi.restoreAllMocks())

describe('setUserInfoAction', () => {
  it('without a token resets the state and asks nothing', async () => {
    const user = useUserStore()
    await expect(user.setUserInfoAction()).resolves.toBeNull()
    expect(user.isSetUser).toBe(false)
    expect(calls).toHaveLength(0)
  })

  it('loads the permission info from the server and caches it for other windows', async () => {
    setToken({ accessToken: 'a', refreshToken: 'r' })
    const user = useUserStore()
    await user.setUserInfoAction()
    expect(calls.map((call) => call.path)).toEqual(['/system/auth/get-permission-info'])
    expect([...user.permissions]).toEqual(['exam:task:query'])
    expect(user.roles).toEqual(['student'])
    expect(user.user).toEqual(INFO.user)
    expect(user.menus).toEqual(INFO.menus)
    expect(user.isSetUser).toBe(true)
    expect(wsCache.get(CacheKey.USER)).toEqual(INFO)
    expect(wsCache.get(CacheKey.ROLE_ROUTERS)).toEqual(INFO.menus)
  })

  it('takes the cached info without calling the server', async () => {
    setToken({ accessToken: 'a', refreshToken: 'r' })
    wsCache.set(CacheKey.USER, { ...INFO, roles: ['teacher'] })
    const user = useUserStore()
    await user.setUserInfoAction()
    expect(calls).toHaveLength(0)
    expect(user.roles).toEqual(['teacher'])
  })

  it('asks the server again when the cached info is corrupt', async () => {
    setToken({ accessToken: 'a', refreshToken: 'r' })
    wsCache.set(CacheKey.USER, { permissions: 'all', roles: null })
    const user = useUserStore()
    await user.setUserInfoAction()
    expect(calls).toHaveLength(1)
    expect(user.roles).toEqual(['student'])
  })

  it('leaves the store unchanged when the server call fails', async () => {
    setToken({ accessToken: 'a', refreshToken: 'r' })
    serve(() => ({ body: { code: 500, msg: 'down', data: null } }))
    const user = useUserStore()
    await expect(user.setUserInfoAction()).rejects.toThrow('down')
    expect(user.isSetUser).toBe(false)
    expect(localStorage.getItem('user')).toBeNull()
  })
})

describe('profile changes', () => {
  it('change the store and the cached record', async () => {
    setToken({ accessToken: 'a', refreshToken: 'r' })
    const user = useUserStore()
    await user.setUserInfoAction()
    user.setUserAvatarAction('http://a/new.png')
    user.setUserNicknameAction('小张')
    expect(user.user).toMatchObject({ avatar: 'http://a/new.png', nickname: '小张' })
    expect(wsCache.get(CacheKey.USER)).toMatchObject({
      user: { avatar: 'http://a/new.png', nickname: '小张', id: 7 },
      roles: ['student'],
    })
  })
})

describe('loginOut', () => {
  async function signedIn() {
    setToken({ accessToken: 'a', refreshToken: 'r' })
    localStorage.setItem('temporaryId', '0123456789abcdef')
    const user = useUserStore()
    await user.setUserInfoAction()
    calls.length = 0
    return user
  }

  it('signs out on the server, then forgets the sign-in but keeps the menus', async () => {
    const user = await signedIn()
    await user.loginOut()
    expect(calls.map((call) => [call.method, call.path])).toEqual([['POST', '/system/auth/logout']])
    for (const key of ['ACCESS_TOKEN', 'REFRESH_TOKEN', 'user', 'roleRouters', 'temporaryId']) {
      expect(localStorage.getItem(key)).toBeNull()
    }
    expect(user.isSetUser).toBe(false)
    expect(user.permissions.size).toBe(0)
    expect(user.roles).toEqual([])
    expect(user.user).toEqual({ id: 0, avatar: '', nickname: '', deptId: 0, sex: '1' })
    expect(user.menus).toEqual(INFO.menus)
  })

  it('removes nothing when the server call fails', async () => {
    const user = await signedIn()
    serve(() => ({ failure: 'network' }))
    await expect(user.loginOut()).rejects.toThrow('Network Error')
    expect(getAccessToken()).toBe('a')
    expect(localStorage.getItem('temporaryId')).toBe('0123456789abcdef')
    expect(user.isSetUser).toBe(true)
  })

  it('gives up after the time given, and a late answer removes nothing', async () => {
    const user = await signedIn()
    const answer = deferred<FakeReply>()
    serve(() => answer.promise)
    await expect(user.loginOut({ timeoutMs: 20 })).rejects.toBeInstanceOf(LogoutTimeoutError)
    expect(getAccessToken()).toBe('a')

    setToken({ accessToken: 'next-sign-in', refreshToken: 'r2' })
    answer.resolve({ body: { code: 0, data: true } })
    await flush()
    expect(getAccessToken()).toBe('next-sign-in')
  })

  it('clearLocalSignIn forgets the sign-in without the server', async () => {
    const user = await signedIn()
    user.clearLocalSignIn()
    expect(calls).toHaveLength(0)
    for (const key of ['ACCESS_TOKEN', 'REFRESH_TOKEN', 'user', 'roleRouters', 'temporaryId']) {
      expect(localStorage.getItem(key)).toBeNull()
    }
    expect(user.isSetUser).toBe(false)
  })
})
