// @vitest-environment node
// The exam room runs in Node; the socket is the browser's WebSocket as jsdom implements it.
// @ts-expect-error -- jsdom ships without type declarations; only its WebSocket is used here
import { JSDOM as UntypedJSDOM } from 'jsdom'
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest'

import { classifyWatchMessage, openJudgeWatch, watchUrl } from '../judgeWatch'
import type { ExamRoom } from './examRoom'
import { startRoom } from './examRoom'

interface Page {
  window: { WebSocket: typeof WebSocket; location: Location; close(): void }
}
const JSDOM = UntypedJSDOM as new (html: string, options: { url: string }) => Page

describe('classifyWatchMessage', () => {
  it.each([
    ['usb', '检测到U盘插入，请立即拔出U盘！', 'alert'],
    ['usb', 'CLOSEUSB', 'clear'],
    ['usb', 'COLSEUSB', 'clear'],
    ['usb', '检测到文件共享已开启', null],
    ['usb', 'U盘', null],
    ['file', '检测到文件共享已开启，请立即关闭文件共享！', 'alert'],
    ['file', 'CLOSEFILE', 'clear'],
    ['file', 'COLSEFILE', 'clear'],
    ['file', 'CLOSEUSB', null],
  ] as const)('%s: %s is %s', (channel, text, signal) => {
    expect(classifyWatchMessage(channel, text)).toBe(signal)
  })

  it('addresses the judge with enable=0', () => {
    expect(watchUrl('usb')).toBe('ws://127.0.0.1:48082/usb?enable=0')
    expect(watchUrl('file')).toBe('ws://127.0.0.1:48082/file?enable=0')
  })
})

describe('the judge watch sockets', () => {
  const page = new JSDOM('', { url: 'app://localhost/exam' })
  let room: ExamRoom
  beforeAll(async () => {
    room = await startRoom('watch-password', [page.window.location.origin, 'app://localhost'])
    vi.stubGlobal('WebSocket', page.window.WebSocket)
  })
  afterAll(async () => {
    vi.unstubAllGlobals()
    page.window.close()
    await room.stop()
  })

  it.each(['usb', 'file'] as const)('raise and clear the %s alert as the judge reports', async (channel) => {
    const onAlert = vi.fn<(text: string) => void>()
    const onClear = vi.fn<() => void>()
    const base = room.judge.url.replace(/^http/, 'ws')
    const close = openJudgeWatch(channel, { onAlert, onClear }, watchUrl(channel, base))
    try {
      await vi.waitFor(() => expect(room.judge.signal(channel)).toBe(1))
      await vi.waitFor(() => expect(onAlert).toHaveBeenCalledTimes(1))
      expect(onAlert.mock.calls[0]![0]).toContain('检测到')
      room.judge.signal(channel, true)
      await vi.waitFor(() => expect(onClear).toHaveBeenCalledTimes(1))
      const upgrade = room.judge.log.all().find((entry) => entry.path === `/${channel}`)
      expect(upgrade?.rawQuery).toBe('enable=0')
    } finally {
      close()
    }
  })
})
