import { afterEach, describe, expect, it, vi } from 'vitest'

import appConfig from '../../../../../host/config/app.json'
import { HostShim, installHostShim, uninstallHostShim } from '../index'

afterEach(() => {
  uninstallHostShim()
  window.history.replaceState(null, '', '/')
  vi.useRealTimers()
})

const bridge = () => window.__KESTROVA__!

describe('installing', () => {
  it.each([
    ['/login', undefined, 'login'],
    ['/dialog?hostLabel=dialog', undefined, 'dialog'],
    ['/dialog?hostLabel=dialog', 'systemSetting', 'systemSetting'],
  ])('at %s with option %s labels the window %s', (address, option, label) => {
    window.history.replaceState(null, '', address)
    const shim = installHostShim(option === undefined ? {} : { label: option })
    expect(bridge().metadata.label).toBe(label)
    expect(shim.windows.labels()).toEqual([label])
    expect(window.__KESTROVA_SHIM__).toBe(shim)
  })

  it('gives the main window the state the host declares for it', () => {
    const shim = installHostShim({ label: 'login', settings: { judgePassword: 'p' } })
    expect(bridge().metadata).toEqual({
      label: 'login',
      version: appConfig.version,
      settings: { judgePassword: 'p' },
    })
    expect(shim.windows.get('login')).toMatchObject({
      fullscreen: appConfig.mainWindow.fullscreen,
      alwaysOnTop: appConfig.mainWindow.alwaysOnTop,
      decorations: appConfig.mainWindow.decorations,
      url: appConfig.mainWindow.url,
    })
  })

  it('replaces an earlier shim and never a real host bridge', () => {
    const first = installHostShim()
    const second = installHostShim()
    expect(bridge()).toBe(second.bridge)
    expect(bridge()).not.toBe(first.bridge)
    uninstallHostShim()
    expect(window.__KESTROVA__).toBeUndefined()

    const real = { metadata: { label: 'login', version: '0.1.0', settings: {} } }
    Object.defineProperty(window, '__KESTROVA__', { value: real, configurable: true })
    try {
      expect(() => installHostShim()).toThrow('A real Kestrova host bridge is present')
      expect(() => uninstallHostShim()).toThrow('is not a shim')
      expect(window.__KESTROVA__).toBe(real)
    } finally {
      delete window.__KESTROVA__
    }
  })
})

describe('recording', () => {
  it('records each call with its JSON arguments, payload, label, time and outcome', async () => {
    const shim = installHostShim({ label: 'dialog' })
    vi.spyOn(Date, 'now').mockReturnValue(1234)
    const args = { path: 'D:\\a.bin', options: { baseDir: undefined, create: true } }
    await bridge().invoke('fs|write_file', args, new Uint8Array([5]).buffer)
    await bridge().invoke('fs|read_file', { path: 'D:\\missing' }).catch(() => undefined)
    expect(shim.calls).toEqual([
      {
        command: 'fs|write_file',
        args: { path: 'D:\\a.bin', options: { create: true } },
        payload: new Uint8Array([5]),
        label: 'dialog',
        time: 1234,
        outcome: { ok: true, value: null },
      },
      {
        command: 'fs|read_file',
        args: { path: 'D:\\missing' },
        payload: undefined,
        label: 'dialog',
        time: 1234,
        outcome: {
          ok: false,
          error: 'failed to open file `D:\\missing`: No such file or directory (os error 2)',
        },
      },
    ])
    shim.clearCalls()
    expect(shim.calls).toEqual([])
  })

  it('hands the page copies, so a reply cannot change the shim', async () => {
    const shim = installHostShim()
    shim.respond('window|get_all_windows', { answer: () => shim.windows.labels() })
    const labels = (await bridge().invoke('window|get_all_windows', {})) as string[]
    labels.push('fake')
    expect(shim.windows.labels()).toEqual(['login'])
  })
})

describe('scripted answers', () => {
  it('answer with results, errors and refusals, for as many calls as asked', async () => {
    const shim = installHostShim({ label: 'login' })
    shim.respond('fs|exists', { result: true, times: 1 })
    shim.respond('fs|exists', { error: 'disk on fire', times: 1 })
    shim.respond('fs|exists', { refuse: true, times: 1 })
    const exists = () => bridge().invoke('fs|exists', { path: 'D:\\x' })
    await expect(exists()).resolves.toBe(true)
    await expect(exists()).rejects.toBe('disk on fire')
    await expect(exists()).rejects.toBe('Command fs|exists not allowed by ACL')
    await expect(exists()).resolves.toBe(false)
  })

  it('compute an answer from the request, and turn a thrown text into the error', async () => {
    const shim = installHostShim({ label: 'login' })
    shim.respond('dialog|save', {
      answer: ({ args, label }) =>
        `${label}:${(args.options as { defaultPath: string }).defaultPath}`,
    })
    shim.respond('fs|mkdir', {
      answer: () => {
        throw 'Permission denied'
      },
    })
    const saving = bridge().invoke('dialog|save', { options: { defaultPath: 'a.zip' } })
    await expect(saving).resolves.toBe('login:a.zip')
    await expect(bridge().invoke('fs|mkdir', { path: 'D:\\x' })).rejects.toBe('Permission denied')
    shim.clearResponses()
    await expect(bridge().invoke('fs|mkdir', { path: 'D:\\x' })).resolves.toBeNull()
  })

  it('come from the options before any page code runs, answering asynchronously', async () => {
    installHostShim({
      label: 'login',
      responses: { 'fs|read_file': { answer: async () => Promise.resolve(new Uint8Array([7])) } },
    })
    await expect(bridge().invoke('fs|read_file', { path: 'D:\\a.zip' })).resolves.toEqual(
      new Uint8Array([7]),
    )
  })

  it('delay the answer, then give the default one', async () => {
    vi.useFakeTimers()
    const shim = installHostShim({ label: 'login' })
    shim.respond('window|is_visible', { delayMs: 500 })
    let answered: unknown = 'pending'
    const call = bridge()
      .invoke('window|is_visible', { label: 'login' })
      .then((value) => (answered = value))
    await vi.advanceTimersByTimeAsync(499)
    expect(answered).toBe('pending')
    await vi.advanceTimersByTimeAsync(1)
    await call
    expect(answered).toBe(true)
    expect(shim.lastCall('window|is_visible')?.outcome).toEqual({ ok: true, value: true })
  })

  it('names a command it does not simulate instead of answering something', async () => {
    installHostShim({ label: 'login' })
    await expect(bridge().invoke('os|arch', {})).rejects.toBe(
      'the host shim has no answer for os|arch; script one with respond()',
    )
  })
})

describe('windows and events', () => {
  it('opens further windows from the options and reports their creation to listeners', async () => {
    const shim = new HostShim({
      label: 'login',
      windows: [{ label: 'pictureDialog', width: 700, height: 948 }],
    })
    expect(shim.windows.labels()).toEqual(['login', 'pictureDialog'])
    const heard: unknown[] = []
    const id = shim.bridge.registerHandler((message) => {
      heard.push([message.event, message.payload])
    })
    const listening = { event: 'kestrova://error', target: null, handler: id }
    await shim.bridge.invoke('event|listen', listening)
    await shim.bridge.invoke('webview|create_webview_window', {
      options: { label: 'pictureDialog', url: '/pictureDialog' },
    })
    await shim.idle()
    const text = 'a window labelled "pictureDialog" already exists'
    expect(heard).toEqual([['kestrova://error', text]])
  })

  it('refuses malformed arguments with the host wording', async () => {
    const shim = installHostShim({ label: 'login' })
    await expect(bridge().invoke('run_sidecar', {})).rejects.toBe(
      'invalid args `appName` for command `run_sidecar`: expected a text value',
    )
    await expect(
      bridge().invoke('event|listen', { event: 'bad name', target: null, handler: 1 }),
    ).rejects.toContain('invalid event name "bad name"')
    await expect(
      bridge().invoke('window|set_size', { label: 'login', value: { width: 1, height: 2 } }),
    ).rejects.toContain('Not a tagged size')
    await expect(bridge().invoke('fs|write_file', { path: 'D:\\a' })).rejects.toBe(
      'invalid args `contents` for command `fs|write_file`: expected the bytes as the request body',
    )
    expect(shim.listeners).toEqual([])
  })

  it('delivers events from outside to the listeners that hear them, with copies', () => {
    const shim = installHostShim({ label: 'login' })
    const heard: unknown[] = []
    const id = bridge().registerHandler((message) => heard.push(message))
    shim.deliver('trigger-action', { action: 'enter' })
    expect(heard).toEqual([]) // registered with the page, not yet with the host
    return bridge()
      .invoke('event|listen', { event: 'trigger-action', target: 'login', handler: id })
      .then(() => {
        const payload = { action: 'enter' }
        shim.deliver('trigger-action', payload)
        shim.deliver('trigger-action', payload, { target: 'dialog' })
        expect(heard).toEqual([{ event: 'trigger-action', id, payload }])
        expect((heard[0] as { payload: unknown }).payload).not.toBe(payload)
      })
  })

  it('keeps running the other handlers when one throws', async () => {
    const shim = installHostShim({ label: 'login' })
    const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined)
    const heard: number[] = []
    const first = bridge().registerHandler(() => {
      throw new Error('page fault')
    })
    const second = bridge().registerHandler(() => heard.push(2))
    for (const handler of [first, second]) {
      await bridge().invoke('event|listen', { event: 'ping', target: null, handler })
    }
    shim.deliver('ping')
    expect(heard).toEqual([2])
    expect(errors).toHaveBeenCalledTimes(1)
  })
})
