import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import { KeyboardDisabler, keyboardDisabler } from '../keyboardDisabler'

let lines: unknown[][]

/** A disabler of its own per test; the shared instance keeps its state across tests. */
function fresh(): KeyboardDisabler {
  return new KeyboardDisabler()
}

function press(key: string, init: KeyboardEventInit = {}): boolean {
  const event = new KeyboardEvent('keydown', { key, cancelable: true, bubbles: true, ...init })
  return document.body.dispatchEvent(event)
}

beforeEach(() => {
  lines = []
  vi.spyOn(console, 'info').mockImplementation((...args: unknown[]) => {
    lines.push(args)
  })
})

afterEach(() => vi.restoreAllMocks())

describe('keyboardDisabler', () => {
  it('is the one instance getInstance returns', () => {
    expect(KeyboardDisabler.getInstance()).toBe(keyboardDisabler)
  })

  it('starts with the debug configuration and disabled', () => {
    const disabler = fresh()
    expect(disabler.getConfig()).toEqual({
      enableSecurityMode: false,
      disableKeyboardShortcuts: false,
      disableContextMenu: false,
      disableTextSelection: false,
      showSecurityLogs: true,
      debugMode: true,
    })
    expect(disabler.isEnabledState()).toBe(false)
  })

  it('in debug mode only writes the skip line and the configuration when switched on', () => {
    const disabler = fresh()
    disabler.updateConfig({
      enableSecurityMode: true,
      disableKeyboardShortcuts: true,
      disableContextMenu: true,
      disableTextSelection: true,
    })
    expect(lines).toEqual([
      ['[安全模式] 调试模式：跳过安全限制初始化'],
      ['[调试模式] 当前配置:', disabler.getConfig()],
    ])
    expect(disabler.isEnabledState()).toBe(false)
    expect(press('F12')).toBe(true)
    const menu = new MouseEvent('contextmenu', { cancelable: true, bubbles: true })
    expect(document.body.dispatchEvent(menu)).toBe(true)
  })

  it('writes nothing when switched off without having been on', () => {
    const disabler = fresh()
    disabler.updateConfig({ enableSecurityMode: false })
    disabler.disable()
    expect(lines).toEqual([])
  })

  it('keeps the screenshot flag and hands out copies of its configuration', () => {
    const disabler = fresh()
    disabler.setDisableScreenshot(true)
    const copy = disabler.getConfig()
    copy.debugMode = false
    expect(disabler.getConfig()).toMatchObject({ disableScreenshot: true, debugMode: true })
  })

  it('outside debug mode installs the measures and removes them again when switched off', () => {
    const disabler = fresh()
    disabler.updateConfig({
      debugMode: false,
      showSecurityLogs: false,
      disableKeyboardShortcuts: true,
      disableContextMenu: true,
      enableSecurityMode: true,
    })
    expect(disabler.isEnabledState()).toBe(true)
    expect(press('F12')).toBe(false)
    expect(press('Tab', { altKey: true })).toBe(false)
    expect(press('a')).toBe(true)
    disabler.updateConfig({ enableSecurityMode: false })
    expect(disabler.isEnabledState()).toBe(false)
    expect(press('F12')).toBe(true)
    expect(lines).toEqual([])
  })

  it('logs the switch-off line once it was really on', () => {
    const disabler = fresh()
    disabler.updateConfig({ debugMode: false, enableSecurityMode: true })
    disabler.disable()
    expect(lines).toEqual([['[安全模式] 键盘快捷键禁用已禁用']])
  })
})
