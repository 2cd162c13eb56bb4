import { afterEach, describe, expect, it, vi } from 'vitest'

import { installChineseTexts } from './fakeServer'

const widgets = vi.hoisted(() => ({ available: false }))

// The widgets' chunk cannot load (a file missing from the store) until the test allows it.
vi.mock('@/plugins/elementFeedback', async () => {
  if (!widgets.available) throw new Error('chunk missing')
  return import('./elementPlusMock')
})
vi.mock('element-plus', () => import('./elementPlusMock'))

const TIMEOUT_TEXT = '登录超时,请重新登录!'

describe('the relogin box when its widgets cannot load', () => {
  afterEach(() => vi.restoreAllMocks())

  it('fails the call with the timeout text, says why nothing is shown, and shows the box next time', async () => {
    installChineseTexts()
    const { isRelogin, promptRelogin } = await import('../relogin')
    const { ElMessageBox } = await import('./elementPlusMock')
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {})

    await expect(promptRelogin()).rejects.toThrow(TIMEOUT_TEXT)
    expect(isRelogin.show).toBe(false)
    expect(logged).toHaveBeenCalledWith(expect.stringContaining(TIMEOUT_TEXT), expect.any(Error))

    widgets.available = true
    await expect(promptRelogin()).rejects.toThrow(TIMEOUT_TEXT)
    expect(isRelogin.show).toBe(true)
    expect(ElMessageBox.confirm).toHaveBeenCalledWith(TIMEOUT_TEXT, '系统提示', expect.objectContaining({ type: 'warning' }))
  })
})
