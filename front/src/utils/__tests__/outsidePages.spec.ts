import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

const host = vi.hoisted(() => ({ available: false, openUrl: vi.fn<(address: string) => Promise<void>>(async () => undefined) }))
vi.mock('@/host', () => ({ isHostAvailable: () => host.available }))
vi.mock('@/host/opener', () => ({ openUrl: host.openUrl }))

import { goOutside, openOutside } from '../outsidePages'

const APP = 'app://localhost/user/profile'

describe('pages outside the application', () => {
  let location: { href: string; origin: string }
  const open = vi.fn()

  beforeEach(() => {
    location = { href: APP, origin: 'app://localhost' }
    vi.stubGlobal('location', location)
    vi.stubGlobal('open', open)
    host.openUrl.mockClear()
    open.mockClear()
  })
  afterEach(() => vi.unstubAllGlobals())

  it.each([
    // [in the host, address, system browser gets, window goes to]
    [true, 'https://open.weixin.qq.com/connect?state=1', 'https://open.weixin.qq.com/connect?state=1', APP],
    [true, '/user/profile?type=20&code=x', null, '/user/profile?type=20&code=x'],
    [true, 'app://localhost/index', null, 'app://localhost/index'],
    [false, 'https://open.weixin.qq.com/connect?state=1', null, 'https://open.weixin.qq.com/connect?state=1'],
  ])('goOutside (host %s) %s', async (inHost, address, opened, windowAt) => {
    host.available = inHost
    await goOutside(address)
    expect(host.openUrl.mock.calls.map(([url]) => url)).toEqual(opened ? [opened] : [])
    expect(location.href).toBe(windowAt)
  })

  it('refuses to open anything but a web address outside, in the host as in a browser', async () => {
    for (const inHost of [true, false]) {
      host.available = inHost
      await expect(goOutside('file:///etc/passwd')).rejects.toThrow('不是 http 或 https 网址')
      await expect(openOutside('javascript:alert(1)')).rejects.toThrow('不是 http 或 https 网址')
    }
    expect(host.openUrl).not.toHaveBeenCalled()
    expect(open).not.toHaveBeenCalled()
  })

  it('openOutside uses the opener in the host and a new window in a browser; the window stays', async () => {
    host.available = true
    await openOutside('https://pay.example.com/cashier')
    host.available = false
    await openOutside('https://pay.example.com/cashier')
    expect(host.openUrl.mock.calls).toEqual([['https://pay.example.com/cashier']])
    expect(open.mock.calls).toEqual([['https://pay.example.com/cashier', '_blank', 'noopener']])
    expect(location.href).toBe(APP)
  })
})
