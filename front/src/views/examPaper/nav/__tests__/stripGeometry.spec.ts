import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import type { HostShim } from '@/host/shim'
import { installHostShim, uninstallHostShim } from '@/host/shim'
import { useExamStore } from '@/store/modules/exam'

import {
  enterAnswerView,
  leaveAnswerView,
  toggleCollapsedStrip,
} from '../answerViewWindow'
import { answerStripBox, collapsedStripBox } from '../stripGeometry'

function useScreen(width: number, height: number): void {
  vi.stubGlobal('screen', { width, height })
}

let shim: HostShim

afterEach(() => {
  uninstallHostShim()
  vi.unstubAllGlobals()
  vi.restoreAllMocks()
})

describe('answer strip geometry', () => {
  it.each([
    [1920, 1080, { x: 450, y: 710 }, { x: 890, y: 990 }],
    [1366, 768, { x: 173, y: 398 }, { x: 336, y: 678 }],
    [2560, 1440, { x: 770, y: 1070 }, { x: 1530, y: 1350 }],
    // 2560 × 1440 device pixels at 150 %: the page sees 1706.67 × 960 logical pixels.
    [2560 / 1.5, 1440 / 1.5, { x: 2560 / 3 - 510, y: 590 }, { x: 2560 / 1.5 - 1030, y: 870 }],
  ])('screen %d × %d', (width, height, strip, collapsed) => {
    expect(answerStripBox({ width, height })).toEqual({ ...strip, width: 1020, height: 320 })
    expect(collapsedStripBox({ width, height })).toEqual({ ...collapsed, width: 1020, height: 40 })
  })
})

describe('switching the main window', () => {
  beforeEach(() => {
    localStorage.clear()
    setActivePinia(createPinia())
  })

  it('enters the strip at the foot of the screen in logical pixels, whatever the scale', async () => {
    shim = installHostShim({ label: 'login', scaleFactor: 1.5, screen: { width: 1280, height: 720 } })
    useScreen(1280, 720)
    await enterAnswerView()
    expect(useExamStore().isAnswerView).toBe(true)
    expect(shim.lastCall('window|set_size')?.args).toEqual({
      label: 'login',
      value: { Logical: { width: 1020, height: 320 } },
    })
    expect(shim.lastCall('window|set_position')?.args).toEqual({
      label: 'login',
      value: { Logical: { x: 130, y: 350 } },
    })
    expect(shim.windows.get('login')).toMatchObject({
      fullscreen: false,
      alwaysOnTop: true,
      width: 1020,
      height: 320,
    })
  })

  it('collapses to the corner and expands back, flipping isMinView', async () => {
    shim = installHostShim({ label: 'login' })
    useScreen(1920, 1080)
    await enterAnswerView()
    await toggleCollapsedStrip()
    expect(useExamStore().isMinView).toBe(true)
    expect(shim.windows.get('login')).toMatchObject({ x: 890, y: 990, width: 1020, height: 40 })
    await toggleCollapsedStrip()
    expect(useExamStore().isMinView).toBe(false)
    expect(shim.windows.get('login')).toMatchObject({ x: 450, y: 710, width: 1020, height: 320 })
  })

  it('leaves to full screen, not on top, maximised on request', async () => {
    shim = installHostShim({ label: 'login' })
    useScreen(1920, 1080)
    await enterAnswerView()
    await leaveAnswerView({ maximise: true })
    expect(useExamStore().isAnswerView).toBe(false)
    expect(shim.windows.get('login')).toMatchObject({ fullscreen: true, alwaysOnTop: false })
    expect(shim.callsOf('window|maximize')).toHaveLength(1)
  })

  it('goes on with the other steps when one is refused, and logs the refusal', async () => {
    shim = installHostShim({ label: 'login' })
    useScreen(1920, 1080)
    shim.respond('window|set_fullscreen', { error: 'refused' })
    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined)
    await leaveAnswerView()
    expect(logged).toHaveBeenCalled()
    expect(shim.lastCall('window|set_size')?.args).toMatchObject({
      value: { Logical: { width: 1280, height: 720 } },
    })
    expect(shim.windows.get('login')?.alwaysOnTop).toBe(false)
  })
})
