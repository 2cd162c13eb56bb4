import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import { HostError } from '../core'
import { LogicalPosition, LogicalSize, PhysicalPosition, PhysicalSize } from '../dpi'
import type { HostEvent } from '../event'
import type { HostShim } from '../shim'
import { installHostShim, uninstallHostShim } from '../shim'
import {
  HostWebviewWindow,
  HostWindow,
  WINDOW_CREATED_EVENT,
  WINDOW_ERROR_EVENT,
  getCurrentWindow,
} from '../window'

let shim: HostShim

beforeEach(() => {
  shim = installHostShim({ label: 'login', scaleFactor: 2, screen: { width: 1920, height: 1080 } })
})

afterEach(() => {
  uninstallHostShim()
})

const DIALOG_OPTIONS = {
  url: '/dialog',
  title: '提示',
  width: 720,
  height: 300,
  center: true,
  decorations: false,
  resizable: false,
  alwaysOnTop: true,
  visible: false,
  dragDropEnabled: false,
  fullscreen: false,
  maximized: false,
}

describe('creating a window', () => {
  it('listens for both outcomes on the new label before asking the host to create it', async () => {
    const handle = new HostWebviewWindow('dialog', DIALOG_OPTIONS)
    await handle.created()
    expect(shim.calls.map((call) => [call.command, call.args.event ?? null])).toEqual([
      ['event|listen', WINDOW_CREATED_EVENT],
      ['event|listen', WINDOW_ERROR_EVENT],
      ['webview|create_webview_window', null],
      ['event|unlisten', WINDOW_CREATED_EVENT],
      ['event|unlisten', WINDOW_ERROR_EVENT],
    ])
    expect(shim.callsOf('event|listen').map((call) => call.args.target)).toEqual([
      'dialog',
      'dialog',
    ])
    expect(shim.lastCall('webview|create_webview_window')?.args).toEqual({
      options: { ...DIALOG_OPTIONS, label: 'dialog' },
    })
    await shim.idle()
    expect(shim.listeners).toEqual([])
  })

  it('reports the created event to the handle and opens the window with its options', async () => {
    const handle = new HostWebviewWindow('dialog', DIALOG_OPTIONS)
    const heard: HostEvent<unknown>[] = []
    await handle.once(WINDOW_CREATED_EVENT, (event) => heard.push(event))
    await handle.once(WINDOW_ERROR_EVENT, (event) => heard.push(event))
    await handle.created()
    expect(heard.map((event) => [event.event, event.payload])).toEqual([
      [WINDOW_CREATED_EVENT, null],
    ])
    expect(shim.windows.get('dialog')).toMatchObject({
      url: '/dialog',
      width: 720,
      height: 300,
      x: 600,
      y: 390,
      alwaysOnTop: true,
      visible: false,
      decorations: false,
    })
  })

  it('reports a second creation of an open label as the error event', async () => {
    await new HostWebviewWindow('dialog', DIALOG_OPTIONS).created()
    const second = new HostWebviewWindow('dialog', DIALOG_OPTIONS)
    const errors: unknown[] = []
    await second.once(WINDOW_ERROR_EVENT, (event) => errors.push(event.payload))
    await expect(second.created()).rejects.toThrow('a window labelled "dialog" already exists')
    expect(errors).toEqual(['a window labelled "dialog" already exists'])
    expect(shim.windows.labels()).toEqual(['login', 'dialog'])
  })

  it('reports a refused creation call as the error event, with the host text', async () => {
    shim.respond('webview|create_webview_window', { refuse: true })
    const handle = new HostWebviewWindow('pictureDialog', { url: '/pictureDialog' })
    const error = await handle.created().catch((caught: unknown) => caught)
    expect(error).toBeInstanceOf(HostError)
    expect((error as HostError).message).toBe(
      'Command webview|create_webview_window not allowed by ACL',
    )
    const late: unknown[] = []
    await handle.once(WINDOW_ERROR_EVENT, (event) => late.push(event.payload))
    expect(late).toEqual(['Command webview|create_webview_window not allowed by ACL'])
    expect(shim.windows.get('pictureDialog')).toBeUndefined()
  })

  it('keeps reporting to the other handlers when one of them throws', async () => {
    const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined)
    const handle = new HostWebviewWindow('dialog', DIALOG_OPTIONS)
    const heard: string[] = []
    await handle.once(WINDOW_CREATED_EVENT, () => {
      throw new Error('page fault')
    })
    await handle.once(WINDOW_CREATED_EVENT, () => heard.push('second'))
    await expect(handle.created()).resolves.toBeUndefined()
    expect(heard).toEqual(['second'])
    expect(errors).toHaveBeenCalledTimes(1)
    errors.mockRestore()
  })

  it('hands the outcome to a handler attached after it arrived, once', async () => {
    const handle = new HostWebviewWindow('dialog', DIALOG_OPTIONS)
    await handle.created()
    let count = 0
    await handle.once(WINDOW_CREATED_EVENT, () => (count += 1))
    await handle.once(WINDOW_ERROR_EVENT, () => (count += 100))
    expect(count).toBe(1)
  })
})

describe('window handles', () => {
  it('takes the current window from the page metadata', () => {
    expect(getCurrentWindow().label).toBe('login')
  })

  it('finds open windows by label and nothing for a closed one', async () => {
    await new HostWebviewWindow('dialog', DIALOG_OPTIONS).created()
    expect((await HostWindow.getByLabel('dialog'))?.label).toBe('dialog')
    await new HostWindow('dialog').close()
    expect(await HostWindow.getByLabel('dialog')).toBeNull()
    expect((await HostWindow.getAll()).map((handle) => handle.label)).toEqual(['login'])
  })

  const current = (): HostWindow => getCurrentWindow()

  it.each([
    ['close', () => current().close(), 'window|close', undefined],
    ['minimize', () => current().minimize(), 'window|minimize', undefined],
    ['maximize', () => current().maximize(), 'window|maximize', undefined],
    ['toggleMaximize', () => current().toggleMaximize(), 'window|toggle_maximize', undefined],
    ['show', () => current().show(), 'window|show', undefined],
    ['hide', () => current().hide(), 'window|hide', undefined],
    ['startDragging', () => current().startDragging(), 'window|start_dragging', undefined],
    ['setFullscreen', () => current().setFullscreen(false), 'window|set_fullscreen', false],
    ['setAlwaysOnTop', () => current().setAlwaysOnTop(true), 'window|set_always_on_top', true],
    ['setTitle', () => current().setTitle('样张'), 'window|set_title', '样张'],
    [
      'setSize',
      () => current().setSize(new LogicalSize(1020, 320)),
      'window|set_size',
      { Logical: { width: 1020, height: 320 } },
    ],
    [
      'setPosition',
      () => current().setPosition(new PhysicalPosition(10, 20)),
      'window|set_position',
      { Physical: { x: 10, y: 20 } },
    ],
  ])('%s sends {label, value} to %s', async (_name, act, command, value) => {
    await act()
    const expected = value === undefined ? { label: 'login' } : { label: 'login', value }
    expect(shim.lastCall(command)?.args).toEqual(expected)
  })

  it('changes the window state the shim keeps, in logical pixels', async () => {
    const window = getCurrentWindow()
    await window.setFullscreen(false)
    await window.setSize(new LogicalSize(1020, 320))
    await window.setPosition(new LogicalPosition(450, 710))
    await window.setAlwaysOnTop(false)
    expect(shim.windows.get('login')).toMatchObject({
      fullscreen: false,
      width: 1020,
      height: 320,
      x: 450,
      y: 710,
      alwaysOnTop: false,
    })
    await window.setSize(new PhysicalSize(800, 600))
    expect(shim.windows.get('login')).toMatchObject({ width: 400, height: 300 })
  })

  it('reads sizes and positions in physical pixels and flags as booleans', async () => {
    const window = getCurrentWindow()
    await window.setFullscreen(false)
    await window.setSize(new LogicalSize(1020, 320))
    await window.setPosition(new LogicalPosition(450, 710))
    const size = await window.innerSize()
    expect(size).toBeInstanceOf(PhysicalSize)
    expect([size.width, size.height]).toEqual([2040, 640])
    const position = await window.outerPosition()
    expect(position).toBeInstanceOf(PhysicalPosition)
    expect([position.x, position.y]).toEqual([900, 1420])
    expect(await window.scaleFactor()).toBe(2)
    expect(await window.isFullscreen()).toBe(false)
    await window.setFullscreen(true)
    expect(await window.isFullscreen()).toBe(true)
    expect((await window.outerSize()).width).toBe(3840)
  })

  it('refuses a reply of the wrong shape instead of passing it on', async () => {
    shim.respond('window|is_fullscreen', { result: 'yes' })
    shim.respond('window|inner_size', { result: { width: 10 } })
    await expect(getCurrentWindow().isFullscreen()).rejects.toThrow(
      'Unexpected reply to window|is_fullscreen: expected a boolean, got "yes"',
    )
    await expect(getCurrentWindow().innerSize()).rejects.toBeInstanceOf(HostError)
  })

  it('answers with the host text for a window that is not open', async () => {
    await expect(new HostWindow('mailSetting').hide()).rejects.toThrow(
      'no window labelled "mailSetting"',
    )
  })

  it('listens on its own label and emits to all', async () => {
    const dialog = new HostWindow('dialog')
    const heard: unknown[] = []
    await dialog.listen('refresh', (event) => heard.push(event.payload))
    shim.deliver('refresh', 'to login', { target: 'login' })
    shim.deliver('refresh', 'to dialog', { target: 'dialog' })
    await dialog.emit('refresh', 'to all')
    expect(heard).toEqual(['to dialog', 'to all'])
    expect(shim.lastCall('event|listen')?.args.target).toBe('dialog')
    expect(shim.emitted.at(-1)?.target).toBeNull()
  })
})
