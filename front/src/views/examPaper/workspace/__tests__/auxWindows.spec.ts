import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import type { HostShim } from '@/host/shim'
import { installHostShim, uninstallHostShim } from '@/host/shim'

import {
  openBrowserSetting,
  openDialog,
  openMailSetting,
  openPictureDialog,
  openSystemSetting,
} from '../auxWindows'

let shim: HostShim

beforeEach(() => {
  shim = installHostShim({ label: 'exam' })
  vi.spyOn(console, 'info').mockImplementation(() => undefined)
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
})
afterEach(() => {
  uninstallHostShim()
  vi.restoreAllMocks()
})

describe('window openers', () => {
  it.each([
    [openPictureDialog, 'pictureDialog', '/pictureDialog', 700, 948, '样张', false, true, false, true, true],
    [openDialog, 'dialog', '/dialog', 720, 300, '提示', false, false, false, true, false],
    [openBrowserSetting, 'browserSetting', '/browserSetting', 1080, 720, '浏览器设置', true, true, true, false, true],
    [openMailSetting, 'mailSetting', '/mailSetting', 1080, 600, '邮箱设置', true, true, true, false, true],
    [openSystemSetting, 'systemSetting', '/systemSetting', 1340, 680, 'Windows 设置', true, true, true, false, true],
  ])(
    '%o opens %s at %s, %i × %i, %s',
    async (open, label, url, width, height, title, decorations, resizable, dragDropEnabled, alwaysOnTop, visible) => {
      await open().created()
      expect(shim.windows.get(label)).toMatchObject({
        url, width, height, title, decorations, resizable, dragDropEnabled, alwaysOnTop, visible,
        fullscreen: false, maximized: false,
      })
      expect(console.info).toHaveBeenCalledWith(`${label}创建成功`)
    },
  )

  it('leaves an open dialog window as it is when asked again, and logs the failure', async () => {
    await openDialog().created()
    shim.windows.update('dialog', { visible: true, x: 17 })
    const before = { ...shim.windows.get('dialog')! }
    await expect(openDialog().created()).rejects.toThrow('already exists')
    expect(shim.windows.get('dialog')).toEqual(before)
    expect(shim.windows.labels().filter((label) => label === 'dialog')).toHaveLength(1)
    expect(console.error).toHaveBeenCalledWith('dialog创建失败:', expect.anything())
  })
})
