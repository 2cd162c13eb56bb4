import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import { installHostShim, uninstallHostShim } from '@/host/shim'

import { WindowManager } from '../windowManager'

let warn: ReturnType<typeof vi.spyOn>
let info: ReturnType<typeof vi.spyOn>

beforeEach(() => {
  warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined)
  info = vi.spyOn(console, 'info').mockImplementation(() => undefined)
})

afterEach(() => {
  uninstallHostShim()
  vi.restoreAllMocks()
})

describe('WindowManager', () => {
  it('clears always-on-top of the current window and says so', async () => {
    const shim = installHostShim({ label: 'login' })
    expect(shim.windows.get('login')?.alwaysOnTop).toBe(true)
    await WindowManager.ensureNotOnTopInDev()
    expect(shim.windows.get('login')?.alwaysOnTop).toBe(false)
    expect(info).toHaveBeenCalledWith('开发/调试模式：已禁用窗口置顶')
    expect(warn).not.toHaveBeenCalled()
  })

  it('sets always-on-top on request', async () => {
    const shim = installHostShim({ label: 'login' })
    await WindowManager.setAlwaysOnTop(false)
    await WindowManager.setAlwaysOnTop(true)
    expect(shim.windows.get('login')?.alwaysOnTop).toBe(true)
  })

  it.each([
    ['setAlwaysOnTop', () => WindowManager.setAlwaysOnTop(true), '设置窗口置顶失败:'],
    ['ensureNotOnTopInDev', () => WindowManager.ensureNotOnTopInDev(), '禁用窗口置顶失败:'],
  ])('%s on a window that refuses only warns', async (_, call, text) => {
    // The simulated-settings windows hold no window rights, so the host refuses the change.
    installHostShim({ label: 'systemSetting' })
    await expect(call()).resolves.toBeUndefined()
    expect(warn).toHaveBeenCalledTimes(1)
    const [prefix, error] = warn.mock.calls[0] as [string, Error]
    expect(prefix).toBe(text)
    expect(error.message).toBe('Command window|set_always_on_top not allowed by ACL')
    expect(info).not.toHaveBeenCalled()
  })

  it('only warns without a host at all', async () => {
    await expect(WindowManager.ensureNotOnTopInDev()).resolves.toBeUndefined()
    expect(warn).toHaveBeenCalledWith('禁用窗口置顶失败:', expect.any(Error))
  })
})
