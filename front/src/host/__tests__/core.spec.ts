import { afterEach, describe, expect, it } from 'vitest'

import type { HostBridge } from '../core'
import { HostError, HostUnavailableError, hostErrorText, invoke, isHostAvailable } from '../core'

function installBridge(invokeImpl: HostBridge['invoke']): void {
  const bridge: HostBridge = {
    metadata: { label: 'login', version: '0.1.0', settings: {} },
    invoke: invokeImpl,
    registerHandler: () => 1,
    unregisterHandler: () => undefined,
    receive: () => undefined,
  }
  Object.defineProperty(window, '__KESTROVA__', { value: bridge, configurable: true })
}

afterEach(() => {
  delete window.__KESTROVA__
})

describe('invoke', () => {
  it('passes command, arguments and payload through and resolves with the reply', async () => {
    const seen: unknown[] = []
    installBridge(async (command, args, payload) => {
      seen.push(command, args, payload)
      return { ok: 1 }
    })
    const bytes = new Uint8Array([1, 2])
    await expect(invoke('fs|write_file', { path: 'D:\\a' }, bytes)).resolves.toEqual({ ok: 1 })
    expect(seen).toEqual(['fs|write_file', { path: 'D:\\a' }, bytes])
  })

  it.each([
    ['Command window|set_focus not allowed by ACL'],
    ['Command foo not found'],
    ['D:\\KSWJ\\u: No such file or directory'],
  ])('rejects a refusal "%s" with a HostError whose message is the text', async (text) => {
    installBridge(() => Promise.reject(text))
    const error: unknown = await invoke('x|y').catch((caught: unknown) => caught)
    expect(error).toBeInstanceOf(HostError)
    expect((error as HostError).message).toBe(text)
    expect((error as HostError).command).toBe('x|y')
    expect(String(error)).toContain(text)
    expect(hostErrorText(error)).toBe(text)
  })

  it('keeps a failure that is not a host answer as the cause', async () => {
    const fault = new TypeError('Failed to fetch')
    installBridge(() => Promise.reject(fault))
    const error = (await invoke('fs|exists').catch((caught: unknown) => caught)) as HostError
    expect(error).toBeInstanceOf(HostError)
    expect(error.message).toBe('Failed to fetch')
    expect(error.cause).toBe(fault)
  })

  it('fails clearly when the page has no host', async () => {
    expect(isHostAvailable()).toBe(false)
    await expect(invoke('fs|exists')).rejects.toBeInstanceOf(HostUnavailableError)
  })
})

describe('hostErrorText', () => {
  it.each([
    ['a rejected string', 'text', 'text'],
    ['an Error', new Error('message'), 'message'],
    ['anything else', 42, '42'],
  ])('gives the text of %s', (_name, value, text) => {
    expect(hostErrorText(value)).toBe(text)
  })
})
