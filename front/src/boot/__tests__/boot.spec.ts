import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import type { PermissionInfo } from '@/api/login/types'
import { installHostShim, uninstallHostShim } from '@/host/shim'
import type { HostShim } from '@/host/shim'

vi.mock('@/api/login', () => ({ getInfo: vi.fn(), loginOut: vi.fn() }))
vi.mock('@/api/system/dict/dict.data', () => ({ getSimpleDictDataList: vi.fn(async () => []) }))

const permissionInfo: PermissionInfo = {
  permissions: [],
  roles: ['student'],
  user: { id: 7, avatar: '', nickname: '张三', deptId: 1, sex: '1' },
  menus: [],
}

/** A short wait so the bounded steps end quickly in tests. */
const SERVER_WAIT_MS = 30

let shim: HostShim
let events: string[]

async function freshModules() {
  vi.resetModules()
  const api = await import('@/api/login')
  const auth = await import('@/utils/auth')
  const cache = await import('@/hooks/web/useCache')
  const boot = await import('@/boot')
  const router = (await import('@/router')).default
  return { api: vi.mocked(api), auth, cache, boot, router }
}

function record(kind: string) {
  return (...args: unknown[]) => {
    const text = args.map(String).join(' ')
    if (text.includes('调试模式：跳过安全限制初始化')) {
      const mounted = document.getElementById('app')?.hasAttribute('data-v-app') ?? false
      events.push(mounted ? 'lockdown (mounted)' : 'lockdown')
    } else if (text.startsWith('Navigating from')) {
      events.push(`navigate ${String(args[3])} lang=${document.documentElement.lang}`)
    } else if (!text.startsWith('[调试模式]') && !text.startsWith('[analytics]')) {
      events.push(`${kind} ${text}`)
    }
  }
}

function start(label: string, path: string): void {
  shim = installHostShim({ label })
  window.history.replaceState(null, '', path)
  document.body.innerHTML = '<div id="app"><div class="app-placeholder"></div></div>'
  events = []
  vi.spyOn(console, 'info').mockImplementation(record('info'))
  vi.spyOn(console, 'warn').mockImplementation(record('warn'))
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
}

async function signIn(modules: Awaited<ReturnType<typeof freshModules>>): Promise<void> {
  modules.auth.setToken({ accessToken: 'stale-access', refreshToken: 'stale-refresh' })
  modules.cache.useCache().wsCache.set(modules.cache.CacheKey.USER, permissionInfo)
  modules.cache.useCache().wsCache.set(modules.cache.CacheKey.ROLE_ROUTERS, [])
  localStorage.setItem('temporaryId', '0123456789abcdef')
}

function signInTraces(): Record<string, string | null> {
  return Object.fromEntries(
    ['ACCESS_TOKEN', 'REFRESH_TOKEN', 'user', 'roleRouters', 'temporaryId'].map((key) => [
      key,
      localStorage.getItem(key),
    ]),
  )
}

const signedOut = {
  ACCESS_TOKEN: null,
  REFRESH_TOKEN: null,
  user: null,
  roleRouters: null,
  temporaryId: null,
}

// Each test loads the whole client core afresh (Element Plus included), which takes a while.
vi.setConfig({ testTimeout: 60_000 })

beforeEach(() => {
  localStorage.clear()
  sessionStorage.clear()
})

afterEach(() => {
  uninstallHostShim()
  vi.restoreAllMocks()
})

describe('boot of the main window', () => {
  it('runs the steps in order and signs a stored sign-in out before opening sign-in', async () => {
    start('login', '/index')
    const modules = await freshModules()
    await signIn(modules)
    modules.api.loginOut.mockImplementation(async () => {
      events.push('server sign-out')
      return true
    })

    modules.boot.prepareBoot()
    // Nothing hangs here: wait long enough for the first navigation to finish on a slow machine.
    const app = await modules.boot.bootApp({ serverWaitMs: 30_000 })

    expect(events).toEqual([
      'lockdown',
      'navigate /index lang=zh-CN',
      // The permission guard repeats the navigation once the menu routes are added.
      'navigate /index lang=zh-CN',
      'server sign-out',
      'navigate /login lang=zh-CN',
      'info 开发/调试模式：已禁用窗口置顶',
      'info 开发模式：已禁用窗口置顶',
      'lockdown (mounted)',
      'info %c 欢迎使用 %c Kestrova  ' +
        'padding: 2px 4px; border-radius: 3px 0 0 3px; color: #fff; background: #2370c3; ' +
        'padding: 2px 4px; border-radius: 0 3px 3px 0; color: #2370c3; background: #e8f1fb;',
    ])
    expect(modules.router.currentRoute.value.name).toBe('Login')
    expect(signInTraces()).toEqual(signedOut)
    expect(shim.windows.get('login')?.alwaysOnTop).toBe(false)
    expect(document.querySelector('#app [data-test="product-name"]')?.textContent).toBe('Kestrova')
    expect(Object.keys(app._context.directives)).toEqual(
      expect.arrayContaining(['hasRole', 'hasPermi', 'mountedFocus', 'dompurify-html', 'loading']),
    )
    expect(Object.keys(app._context.components)).toEqual(
      expect.arrayContaining(['Icon', 'ElButton', 'ElScrollbar']),
    )
  })

  it.each([
    ['hangs', () => new Promise<never>(() => undefined)],
    ['fails', () => Promise.reject(new Error('connect ECONNREFUSED 127.0.0.1:48080'))],
  ])('still opens sign-in when the server sign-out %s, forgetting the sign-in locally', async (_, reply) => {
    start('login', '/login')
    const modules = await freshModules()
    await signIn(modules)
    modules.api.loginOut.mockImplementation(reply)

    modules.boot.prepareBoot()
    await modules.boot.bootApp({ serverWaitMs: SERVER_WAIT_MS })

    expect(modules.api.loginOut).toHaveBeenCalledTimes(1)
    expect(signInTraces()).toEqual(signedOut)
    expect(events).toContainEqual(expect.stringMatching(/^warn \[启动\] 服务器登出失败，已清除本地登录信息:/))
    expect(modules.router.currentRoute.value.name).toBe('Login')
    expect(document.querySelector('#app .app-placeholder')).toBeNull()
    expect(shim.windows.get('login')?.alwaysOnTop).toBe(false)
  })

  it('still opens sign-in when the first navigation cannot load the user info', async () => {
    start('login', '/index')
    const modules = await freshModules()
    modules.auth.setToken({ accessToken: 'stale-access', refreshToken: 'stale-refresh' })
    modules.api.getInfo.mockImplementation(() => new Promise<never>(() => undefined))
    modules.api.loginOut.mockRejectedValue(new Error('Network Error'))

    modules.boot.prepareBoot()
    await modules.boot.bootApp({ serverWaitMs: SERVER_WAIT_MS })

    expect(modules.router.currentRoute.value.name).toBe('Login')
    expect(signInTraces()).toEqual(signedOut)
    expect(events).toContainEqual(expect.stringMatching(/^warn \[启动\] 首次导航未完成/))
  })

  it('calls no sign-out without a stored token', async () => {
    start('login', '/index')
    const modules = await freshModules()
    modules.boot.prepareBoot()
    await modules.boot.bootApp({ serverWaitMs: SERVER_WAIT_MS })
    expect(modules.api.loginOut).not.toHaveBeenCalled()
    expect(modules.router.currentRoute.value.fullPath).toBe('/login')
  })
})

describe('boot of an auxiliary window', () => {
  it('keeps the stored sign-in and loads the user info on its first navigation', async () => {
    start('dialog', '/dialog')
    const modules = await freshModules()
    modules.auth.setToken({ accessToken: 'live-access', refreshToken: 'live-refresh' })
    modules.api.getInfo.mockResolvedValue(permissionInfo)

    modules.boot.prepareBoot()
    await modules.boot.bootApp({ serverWaitMs: SERVER_WAIT_MS })

    expect(modules.api.loginOut).not.toHaveBeenCalled()
    expect(modules.api.getInfo).toHaveBeenCalledTimes(1)
    expect(localStorage.getItem('ACCESS_TOKEN')).not.toBeNull()
    expect(modules.router.currentRoute.value.name).toBe('Dialog')
    const { useUserStore } = await import('@/store/modules/user')
    expect(useUserStore().user.nickname).toBe('张三')
    expect(shim.calls.map((call) => call.command)).not.toContain('window|close')
  })
})
