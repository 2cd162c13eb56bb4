import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { createApp } from 'vue'
import type { Router } from 'vue-router'
import { createMemoryHistory, createRouter } from 'vue-router'

import { getInfo } from '@/api/login'
import type { PermissionInfo } from '@/api/login/types'
import { isRelogin } from '@/config/axios/relogin'
import { CacheKey, useCache } from '@/hooks/web/useCache'
import { setI18nInstance } from '@/locales/instance'
import { setupI18n } from '@/locales/setupI18n'
import { installGuards, loginRedirect } from '@/permission'
import { asRouteRecords, constantRoutes } from '@/router/routes'
import { pageTitle } from '@/router/title'
import { useUserStore } from '@/store/modules/user'
import { removeToken, setToken } from '@/utils/auth'

vi.mock('@/api/login', () => ({ getInfo: vi.fn(), loginOut: vi.fn() }))
vi.mock('@/api/system/dict/dict.data', () => ({
  getSimpleDictDataList: vi.fn(async () => [{ dictType: 'sex', value: '1', label: '男' }]),
}))

const permissionInfo: PermissionInfo = {
  permissions: ['*:*:*'],
  roles: ['student'],
  user: { id: 7, avatar: '', nickname: '张三', deptId: 1, sex: '1' },
  menus: [{ id: 1, parentId: 0, name: '考试任务', path: '/exam-task', component: 'task/exam/index' }],
}

function makeRouter(): Router {
  const router = createRouter({
    history: createMemoryHistory(),
    strict: true,
    routes: asRouteRecords(constantRoutes),
  })
  installGuards(router)
  return router
}

beforeEach(() => {
  setActivePinia(createPinia())
  localStorage.clear()
  sessionStorage.clear()
  vi.mocked(getInfo).mockReset().mockResolvedValue(permissionInfo)
  vi.spyOn(console, 'info').mockImplementation(() => undefined)
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
})

afterEach(() => {
  setI18nInstance(undefined)
  vi.restoreAllMocks()
})

describe('without a token', () => {
  it('sends "/index" to "/login?redirect=/index"', async () => {
    const router = makeRouter()
    await router.push('/index')
    expect(router.currentRoute.value.fullPath).toBe('/login?redirect=/index')
  })

  it.each(['/register', '/login', '/social-login', '/oauthLogin/gitee'])('lets %s through', async (path) => {
    const router = makeRouter()
    await router.push(path)
    expect(router.currentRoute.value.path).toBe(path)
  })

  it('keeps a redirect with "&", "#", "+" and several query parameters whole', async () => {
    const router = makeRouter()
    const target = '/exam-task?name=A%26B%2BC&page=2#top'
    await router.push(target)
    const current = router.currentRoute.value
    expect(current.path).toBe('/login')
    expect(Object.keys(current.query)).toEqual(['redirect'])
    expect(current.query.redirect).toBe(target)
    expect(router.resolve(current.query.redirect as string).query).toEqual({ name: 'A&B+C', page: '2' })
  })

  it('encodes the redirect address as one query value', () => {
    const router = makeRouter()
    const href = router.resolve(loginRedirect('/a?x=1&y=2#h')).fullPath
    // "&" and "#" are escaped; "=" needs no escape after the first one of the pair.
    expect(href).toBe('/login?redirect=/a?x=1%26y=2%23h')
    expect(router.resolve(href).query).toEqual({ redirect: '/a?x=1&y=2#h' })
  })
})

describe('with a token', () => {
  beforeEach(() => setToken({ accessToken: 'access-1', refreshToken: 'refresh-1' }))
  afterEach(() => removeToken())

  it('sends "/login" to "/" and on to the home page', async () => {
    const router = makeRouter()
    await router.push('/login')
    expect(router.currentRoute.value.path).toBe('/index')
  })

  it('loads the user info and the menu routes once, then opens the menu page', async () => {
    const router = makeRouter()
    await router.push('/exam-task')
    expect(router.currentRoute.value.name).toBe('/examTask')
    expect(useUserStore().isSetUser).toBe(true)
    await router.push('/index')
    await router.push('/exam-task')
    expect(getInfo).toHaveBeenCalledTimes(1)
    expect(isRelogin.show).toBe(false)
  })

  it('takes the user info from the cache other windows wrote, without the server', async () => {
    useCache().wsCache.set(CacheKey.USER, permissionInfo)
    const router = makeRouter()
    await router.push('/exam-task')
    expect(router.currentRoute.value.name).toBe('/examTask')
    expect(getInfo).not.toHaveBeenCalled()
  })

  it('goes on to the address the sign-in page was asked to return to, query intact', async () => {
    removeToken()
    const router = makeRouter()
    await router.push('/exam-task?name=A%26B%2BC&page=2')
    expect(router.currentRoute.value.path).toBe('/login')
    setToken({ accessToken: 'access-1', refreshToken: 'refresh-1' })
    await router.push('/')
    expect(router.currentRoute.value.name).toBe('/examTask')
    expect(router.currentRoute.value.query).toEqual({ name: 'A&B+C', page: '2' })
  })

  it('aborts the navigation when the user info fails, and clears the relogin flag', async () => {
    vi.mocked(getInfo).mockRejectedValue(new Error('network down'))
    const router = makeRouter()
    await expect(router.push('/exam-task')).rejects.toThrow('network down')
    expect(isRelogin.show).toBe(false)
    expect(useUserStore().isSetUser).toBe(false)
  })
})

describe('document title', () => {
  it('is the app title and the translated page title', async () => {
    await setupI18n(createApp({}))
    setToken({ accessToken: 'access-1', refreshToken: 'refresh-1' })
    const router = makeRouter()
    await router.push('/index')
    expect(document.title).toBe('Kestrova - 首页')
    await router.push('/selfTraining')
    expect(document.title).toBe('Kestrova - 自主训练')
    removeToken()
  })

  it('is the app title alone for a page without a title', () => {
    expect(pageTitle('Kestrova', undefined)).toBe('Kestrova')
    expect(pageTitle('Kestrova', '')).toBe('Kestrova')
  })

  it('shows keys as they are before the languages are installed', () => {
    expect(pageTitle('Kestrova', 'router.home')).toBe('Kestrova - router.home')
  })
})
