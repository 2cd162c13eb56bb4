import { afterEach, beforeEach, describe, expect, it } from 'vitest'

import type { HostEvent } from '../event'
import { emit, emitTo, listen, once } from '../event'
import type { HostShim } from '../shim'
import { installHostShim, uninstallHostShim } from '../shim'

let shim: HostShim

beforeEach(() => {
  shim = installHostShim({ label: 'login' })
})

afterEach(() => {
  uninstallHostShim()
})

describe('listen', () => {
  it('registers the handler id with the host before any event can arrive', async () => {
    const unlisten = await listen('trigger-action', () => undefined)
    const call = shim.lastCall('event|listen')
    expect(call?.args).toEqual({ event: 'trigger-action', target: null, handler: 1 })
    expect(shim.listeners).toEqual([{ event: 'trigger-action', target: null, handler: 1 }])
    await unlisten()
  })

  it('hands each event with its payload to the handler', async () => {
    const heard: HostEvent<{ action: string }>[] = []
    await listen<{ action: string }>('trigger-action', (event) => heard.push(event))
    shim.deliver('trigger-action', { action: 'enter' })
    shim.deliver('trigger-action', { action: 'again' })
    shim.deliver('other-event', { action: 'ignored' })
    expect(heard.map((event) => [event.event, event.payload.action])).toEqual([
      ['trigger-action', 'enter'],
      ['trigger-action', 'again'],
    ])
  })

  // The host's rule: no target hears everything; a target hears emissions to all and to itself.
  it.each([
    [null, null, true],
    [null, 'dialog', true],
    ['dialog', null, true],
    ['dialog', 'dialog', true],
    ['dialog', 'login', false],
  ])('a listener bound to %s hears an emission to %s: %s', async (bound, sentTo, hears) => {
    let count = 0
    await listen('ping', () => (count += 1), { target: bound })
    shim.deliver('ping', null, { target: sentTo })
    expect(count).toBe(hears ? 1 : 0)
  })

  it('stops delivering at once when unlistened and tells the host', async () => {
    let count = 0
    const unlisten = await listen('ping', () => (count += 1))
    await unlisten()
    await unlisten()
    shim.deliver('ping')
    expect(count).toBe(0)
    expect(shim.listeners).toEqual([])
    expect(shim.callsOf('event|unlisten').map((call) => call.args)).toEqual([
      { event: 'ping', handler: 1 },
    ])
  })

  it('rejects with the host text and leaves no handler behind when the host refuses', async () => {
    shim.respond('event|listen', { refuse: true })
    let count = 0
    await expect(listen('ping', () => (count += 1))).rejects.toThrow(
      'Command event|listen not allowed by ACL',
    )
    shim.bridge.receive({ event: 'ping', payload: null, handlers: [1] })
    expect(count).toBe(0)
  })
})

describe('once', () => {
  it('runs for the first event only and removes its listener', async () => {
    const payloads: unknown[] = []
    await once('ping', (event) => payloads.push(event.payload))
    shim.deliver('ping', 1)
    shim.deliver('ping', 2)
    await shim.idle()
    expect(payloads).toEqual([1])
    expect(shim.listeners).toEqual([])
    expect(shim.callsOf('event|unlisten')).toHaveLength(1)
  })

  it('also stops when the event arrives before the host confirmed the listener', async () => {
    shim.respond('event|listen', { delayMs: 5, times: 1 })
    const payloads: unknown[] = []
    const listening = once('ping', (event) => payloads.push(event.payload))
    // The handler id is known to the page before the host answers; deliver to it directly.
    shim.bridge.receive({ event: 'ping', payload: 'early', handlers: [1] })
    shim.bridge.receive({ event: 'ping', payload: 'late', handlers: [1] })
    await listening
    await shim.idle()
    expect(payloads).toEqual(['early'])
    expect(shim.listeners).toEqual([])
  })
})

describe('emit and emitTo', () => {
  it('send the event with its payload, to all windows or to one label', async () => {
    await emit('winform-independent-kaodian-data', { kaodianList: [] })
    await emitTo('dialog', 'refresh', { at: 1 })
    expect(shim.emitted.map(({ event, target, payload }) => ({ event, target, payload }))).toEqual([
      { event: 'winform-independent-kaodian-data', target: null, payload: { kaodianList: [] } },
      { event: 'refresh', target: 'dialog', payload: { at: 1 } },
    ])
    expect(shim.lastCall('event|emit_to')?.args).toEqual({
      target: 'dialog',
      event: 'refresh',
      payload: { at: 1 },
    })
  })

  it('reach listeners of this page by the target rule', async () => {
    const heard: string[] = []
    await listen('refresh', () => heard.push('any'))
    await listen('refresh', () => heard.push('login'), { target: 'login' })
    await listen('refresh', () => heard.push('dialog'), { target: 'dialog' })
    await emitTo('dialog', 'refresh')
    await emit('refresh')
    expect(heard).toEqual(['any', 'dialog', 'any', 'login', 'dialog'])
  })

  it('sends null when no payload is given', async () => {
    await emit('windows-system-kaodian-form-cancel')
    expect(shim.lastCall('event|emit')?.args).toEqual({
      event: 'windows-system-kaodian-form-cancel',
      payload: null,
    })
  })
})
