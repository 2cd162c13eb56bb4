import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import type { HostShim } from '@/host/shim'
import { installHostShim, uninstallHostShim } from '@/host/shim'

import * as agent from '../agent'
import { formatProcessList, programName, programsOutsideWhitelist } from '../whitelist'

vi.mock('@/config/axios', () => ({ request: { get: vi.fn() } }))
const { request } = await import('@/config/axios')
const { checkRunningPrograms } = await import('../whitelist')

describe('programName', () => {
  it.each([
    ['WPS Office', 'WPS Office'],
    [{ message: 'msg.exe', name: 'name.exe' }, 'msg.exe'],
    [{ name: 'name.exe' }, 'name.exe'],
    [{ message: '', name: 'name.exe' }, 'name.exe'],
    [{ pid: 3 }, '{"pid":3}'],
  ])('of %j is %s', (entry, name) => {
    expect(programName(entry)).toBe(name)
  })
})

describe('programsOutsideWhitelist', () => {
  it.each([
    [['WPS Office', 'wpscloudsvr', 'Notepad.exe'], ['wps'], ['Notepad.exe']],
    [['Notepad.exe'], ['NOTEPAD'], []],
    [['notepad.exe'], ['pad'], ['notepad.exe']],
    [[{ message: 'QQ.exe', name: 'wps' }], ['wps'], ['QQ.exe']],
    [['Notepad.exe', 'QQ'], ['wps', ''], []],
    [['Notepad.exe'], [null], []],
    [['Notepad.exe'], [], ['Notepad.exe']],
  ])('running %j with the whitelist %j leaves %j', (running, whitelist, expected) => {
    expect(programsOutsideWhitelist(running, whitelist)).toEqual(expected)
  })
})

describe('formatProcessList', () => {
  it.each([
    [['a.exe', 'B'], { process: '<span>1、a.exe</span><br><span>2、B</span>', number: 2 }],
    [[], { process: '', number: 0 }],
    ['a.exe', { process: '', number: 0 }],
    [null, { process: '', number: 0 }],
  ])('of %j is %j', (names, expected) => {
    expect(formatProcessList(names)).toEqual(expected)
  })
})

describe('checkRunningPrograms', () => {
  let shim: HostShim
  beforeEach(() => {
    localStorage.clear()
    setActivePinia(createPinia())
    shim = installHostShim({ label: 'exam' })
    vi.spyOn(console, 'info').mockImplementation(() => undefined)
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
  })
  afterEach(() => {
    uninstallHostShim()
    vi.restoreAllMocks()
  })

  it('stores the programs to close and opens the dialog window', async () => {
    vi.mocked(request.get).mockResolvedValue(['wps'])
    vi.spyOn(agent, 'AppAllApi').mockResolvedValue(['WPS Office', { name: 'QQ.exe' }])
    await expect(checkRunningPrograms()).resolves.toEqual({ clear: false, programs: ['QQ.exe'] })
    expect(localStorage.getItem('process')).toBe('<span>1、QQ.exe</span>')
    expect(localStorage.getItem('processNumber')).toBe('1')
    await shim.idle()
    expect(shim.windows.get('dialog')).toBeDefined()
  })

  it('lets the caller go on when nothing is left, and opens nothing', async () => {
    vi.mocked(request.get).mockResolvedValue(['wps'])
    vi.spyOn(agent, 'AppAllApi').mockResolvedValue(['wpscloudsvr'])
    await expect(checkRunningPrograms()).resolves.toEqual({ clear: true, programs: [] })
    expect(localStorage.getItem('process')).toBe('')
    expect(localStorage.getItem('processNumber')).toBe('0')
    await shim.idle()
    expect(shim.windows.get('dialog')).toBeUndefined()
  })

  it('decides nothing and stores nothing when the program list fails', async () => {
    vi.mocked(request.get).mockResolvedValue(['wps'])
    vi.spyOn(agent, 'AppAllApi').mockRejectedValue(new Error('Network Error'))
    await expect(checkRunningPrograms()).rejects.toThrow('Network Error')
    expect(localStorage.getItem('process')).toBeNull()
  })
})
