import { afterEach, describe, expect, it } from 'vitest'

import { addressMatches, admission } from '../acl'
import { installHostShim, uninstallHostShim } from '../index'

afterEach(() => {
  uninstallHostShim()
})

async function answer(label: string, command: string, args: object): Promise<string> {
  installHostShim({ label, sidecars: { Applications: 'ok' } })
  try {
    await window.__KESTROVA__!.invoke(command, args)
    return 'answered'
  } catch (text) {
    return String(text)
  } finally {
    uninstallHostShim()
  }
}

const FS = ['fs|read_dir', { path: 'C:\\Users\\student\\Desktop' }] as const
const EMIT = ['event|emit', { event: 'windows-system-kaodian-form-cancel', payload: null }] as const
const SIDECAR = ['run_sidecar', { appName: 'Applications' }] as const
const WINDOW = ['window|set_always_on_top', { label: 'x', value: false }] as const

describe('capability refusals by window label', () => {
  it.each([
    ['login', FS, 'answered'],
    ['dialog', FS, 'answered'],
    ['pictureDialog', FS, 'answered'],
    ['systemSetting', FS, 'Command fs|read_dir not allowed by ACL'],
    ['browserSetting', FS, 'Command fs|read_dir not allowed by ACL'],
    ['mailSetting', FS, 'Command fs|read_dir not allowed by ACL'],
    ['unknownWindow', FS, 'Command fs|read_dir not allowed by ACL'],
    ['login', EMIT, 'answered'],
    ['systemSetting', EMIT, 'answered'],
    ['mailSetting', EMIT, 'answered'],
    ['systemSetting', WINDOW, 'Command window|set_always_on_top not allowed by ACL'],
    ['login', SIDECAR, 'answered'],
    ['systemSetting', SIDECAR, 'answered'],
    ['browserSetting', SIDECAR, 'answered'],
    ['unknownWindow', SIDECAR, 'answered'],
  ])('from %s, %j is %s', async (label, [command, args], expected) => {
    expect(await answer(label, command, args)).toBe(expected)
  })

  it.each([
    ['login', 'window|set_focus', 'Command window|set_focus not allowed by ACL'],
    ['login', 'window|unminimize', 'Command window|unminimize not allowed by ACL'],
    ['login', 'window|create', 'Command window|create not allowed by ACL'],
    ['login', 'foo', 'Command foo not found'],
    ['systemSetting', 'window|teleport', 'Command window|teleport not found'],
  ])('from %s, %s is answered "%s"', async (label, command, expected) => {
    expect(await answer(label, command, { label })).toBe(expected)
  })

  it('checks the label before a scripted answer', async () => {
    const shim = installHostShim({ label: 'systemSetting' })
    shim.respond('fs|exists', { result: true })
    await expect(window.__KESTROVA__!.invoke('fs|exists', { path: 'D:\\' })).rejects.toBe(
      'Command fs|exists not allowed by ACL',
    )
  })

  it('classifies identifiers as the host does', () => {
    expect(admission('login', 'shell|execute')).toBe('admitted')
    expect(admission('dialog', 'window|start_dragging')).toBe('admitted')
    expect(admission('dialog', 'window|set_decorations')).toBe('not-allowed')
    expect(admission('dialog', 'run_sidecar')).toBe('admitted')
    expect(admission('dialog', 'fs|read_dir ')).toBe('not-found')
  })
})

describe('address patterns', () => {
  it.each([
    ['https://*', 'https://a', true],
    ['https://*', 'https://', true],
    ['https://*', 'http://a', false],
    ['mailto:*', 'mailto:', true],
    ['*', '', true],
    ['a*b*c', 'abc', true],
    ['a*b*c', 'aXbYc', true],
    ['a*b*c', 'acb', false],
    ['a*a', 'a', false],
    ['exact', 'exact', true],
    ['exact', 'Exact', false],
  ])('%s matches %s: %s', (pattern, address, matches) => {
    expect(addressMatches(pattern, address)).toBe(matches)
  })
})
