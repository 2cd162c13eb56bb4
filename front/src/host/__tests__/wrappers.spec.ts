import { afterEach, describe, expect, it } from 'vitest'

import { save } from '../dialog'
import { openPath, openUrl, revealItemInDir } from '../opener'
import { appLocalDataDir, desktopDir, join, normalize, resourceDir } from '../path'
import { hostSetting, hostSettings } from '../settings'
import type { HostShimOptions } from '../shim'
import { installHostShim, uninstallHostShim } from '../shim'
import { runSidecar } from '../sidecar'

const install = (options: HostShimOptions = {}) => installHostShim({ label: 'login', ...options })

afterEach(() => {
  uninstallHostShim()
})

describe('paths', () => {
  it('resolve the folders the host names', async () => {
    const shim = install({ directories: { Resource: 'C:\\Kestrova', Desktop: 'C:\\Desk' } })
    expect(await resourceDir()).toBe('C:\\Kestrova')
    expect(await desktopDir()).toBe('C:\\Desk')
    expect(await appLocalDataDir()).toBe('C:\\Users\\student\\AppData\\Local\\com.morvath.app')
    expect(shim.callsOf('path|resolve_directory').map((call) => call.args)).toEqual([
      { directory: 'Resource' },
      { directory: 'Desktop' },
      { directory: 'AppLocalData' },
    ])
  })

  it.each([
    [['C:\\Kestrova', 'judgement', 'judgement.exe'], 'C:\\Kestrova\\judgement\\judgement.exe'],
    [['D:\\KSWJ', 'D:\\other', 'x'], 'D:\\other\\x'],
    [['/tmp', 'a/b'], '/tmp/a/b'],
    [['relative', 'x'], 'relative/x'],
  ])('join %j as %s', async (paths, joined) => {
    const shim = install()
    expect(await join(...paths)).toBe(joined)
    expect(shim.lastCall('path|join')?.args).toEqual({ paths })
  })

  it.each([
    ['D:\\KSWJ\\.\\u\\..\\v\\', 'D:\\KSWJ\\v'],
    ['d:/KSWJ//u', 'D:\\KSWJ\\u'],
    ['/tmp/./a/../b', '/tmp/b'],
  ])('normalise %s as %s', async (path, normalised) => {
    install()
    expect(await normalize(path)).toBe(normalised)
  })
})

describe('opener', () => {
  it('opens any path, reveals one that exists, and reports a missing one', async () => {
    const shim = install({ files: { 'D:\\KSWJ\\u\\1\\表格\\2\\data.xlsx': 'x' } })
    await openPath('D:\\KSWJ\\u\\1\\表格\\2\\data.xlsx')
    await revealItemInDir('D:\\KSWJ\\u\\1\\表格\\2\\data.xlsx')
    await expect(revealItemInDir('D:\\KSWJ\\missing')).rejects.toThrow(
      'failed to reveal `D:\\KSWJ\\missing`: No such file or directory (os error 2)',
    )
    expect(shim.lastCall('opener|open_path')?.args).toEqual({
      path: 'D:\\KSWJ\\u\\1\\表格\\2\\data.xlsx',
    })
    expect(shim.callsOf('opener|reveal_item_in_dir').map((call) => call.args.path)).toEqual([
      'D:\\KSWJ\\u\\1\\表格\\2\\data.xlsx',
      'D:\\KSWJ\\missing',
    ])
  })

  it.each([
    ['https://example.org/a', true],
    ['http://example.org', true],
    ['mailto:student@example.org', true],
    ['tel:123', true],
    ['file:///C:/Windows/notepad.exe', false],
    ['javascript:alert(1)', false],
    ['HTTPS://example.org', false],
  ])('opens the address %s: %s', async (url, admitted) => {
    install()
    const opening = openUrl(url)
    if (admitted) await expect(opening).resolves.toBeUndefined()
    else await expect(opening).rejects.toThrow(`forbidden address: ${url}`)
  })
})

describe('save dialog', () => {
  it('passes the options and gives the chosen path, or null when cancelled', async () => {
    const chosen: unknown[] = []
    const shim = install({
      saveDialog: (options) => {
        chosen.push(options)
        return chosen.length === 1 ? 'C:\\Users\\student\\Desktop\\错题答案_7.zip' : null
      },
    })
    const options = {
      defaultPath: '错题答案_7.zip',
      filters: [{ name: '答案文件', extensions: ['zip'] }],
    }
    expect(await save(options)).toBe('C:\\Users\\student\\Desktop\\错题答案_7.zip')
    expect(await save(options)).toBeNull()
    expect(chosen).toEqual([options, options])
    expect(shim.lastCall('dialog|save')?.args).toEqual({ options })
  })
})

describe('companion programs', () => {
  it('answer with the output, the failure text, or the missing-program text', async () => {
    install({
      directories: { Resource: 'C:\\Kestrova' },
      sidecars: { Applications: 'started\n', AppCheckClose: { error: 'access denied' } },
    })
    expect(await runSidecar('Applications')).toBe('started\n')
    await expect(runSidecar('AppCheckClose')).rejects.toThrow('access denied')
    await expect(runSidecar('Nothing')).rejects.toThrow(
      'Executable not found: "C:\\\\Kestrova\\\\Nothing\\\\Nothing.exe"',
    )
  })

  it('is answered for a window that may call no facility operation', async () => {
    install({ label: 'systemSetting', sidecars: { Applications: 'ok' } })
    expect(await runSidecar('Applications')).toBe('ok')
  })
})

describe('installation settings', () => {
  it('gives each setting with its type, and undefined when unset', () => {
    install({
      settings: { judgePassword: 'secret', analyticsInBridgeWindows: false, extra: 1 },
    })
    expect(hostSetting('judgePassword')).toBe('secret')
    expect(hostSetting('analyticsInBridgeWindows')).toBe(false)
    expect(hostSetting('iconServiceAddress')).toBeUndefined()
    expect(hostSettings()).toEqual({
      judgePassword: 'secret',
      analyticsInBridgeWindows: false,
      extra: 1,
    })
  })

  it('refuses a setting of the wrong type', () => {
    install({ settings: { analyticsSiteId: 42 } })
    expect(() => hostSetting('analyticsSiteId')).toThrow(
      'Installation setting "analyticsSiteId" must be a string, got 42',
    )
  })
})
