import { createPinia, setActivePinia } from 'pinia'
import { ref } from 'vue'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import { installHostShim, uninstallHostShim } from '@/host/shim'
import { ElMessage, ElMessageBox } from '@/plugins/elementFeedback'

import { MODE_SWITCH_RELOAD_DELAY_MS, useDebugMode } from '../composables/useDebugMode'
import { enterDebugMode, isDebugModeStored, leaveDebugMode, readKeptSettings } from '../debugMode'
import type { Scheme } from '../serverAddress'

const DEBUG_ADDRESS = 'debug.exam.cn:9090'
/** What a confirm box resolves with when its confirm button is pressed. */
const CONFIRMED = 'confirm' as unknown as Awaited<ReturnType<typeof ElMessageBox.confirm>>

function storage(keys: string[]): Record<string, string | null> {
  return Object.fromEntries(keys.map((key) => [key, localStorage.getItem(key)]))
}

const ADDRESS_KEYS = ['serverIP', 'fullServerIP', 'httpMode', 'examServerName', 'isDebugMode']
const KEPT_KEYS = ['normalServerIP', 'normalExamServerName', 'normalHttpMode']

beforeEach(() => {
  localStorage.clear()
  setActivePinia(createPinia())
})
afterEach(() => {
  uninstallHostShim()
  vi.restoreAllMocks()
  vi.useRealTimers()
})

describe('entering and leaving debug mode', () => {
  it('keeps the regular settings, stores the debug server without adding a port, and brings them back', () => {
    const regular = { serverIP: '10.1.2.3', examServerName: '星河职业学校', httpMode: 'https://' as Scheme }
    const debug = enterDebugMode(regular, DEBUG_ADDRESS)
    expect(debug).toEqual({ serverIP: DEBUG_ADDRESS, examServerName: 'Tollemar', httpMode: 'http://' })
    expect(storage([...ADDRESS_KEYS, ...KEPT_KEYS])).toEqual({
      serverIP: DEBUG_ADDRESS,
      fullServerIP: `http://${DEBUG_ADDRESS}`,
      httpMode: 'http://',
      examServerName: 'Tollemar',
      isDebugMode: 'true',
      normalServerIP: '10.1.2.3',
      normalExamServerName: '星河职业学校',
      normalHttpMode: 'https://',
    })
    expect(isDebugModeStored()).toBe(true)

    // After a reload the page reads the kept settings back.
    const kept = readKeptSettings()
    expect(kept).toEqual(regular)
    expect(leaveDebugMode(kept)).toEqual(regular)
    expect(storage(ADDRESS_KEYS)).toEqual({
      serverIP: '10.1.2.3',
      fullServerIP: 'https://10.1.2.3:48080',
      httpMode: 'https://',
      examServerName: '星河职业学校',
      isDebugMode: null,
    })
    expect(isDebugModeStored()).toBe(false)
  })

  it('gives a regular address with its own port back unchanged', () => {
    leaveDebugMode({ serverIP: 'exam.school:8080', examServerName: 'A', httpMode: 'http://' })
    expect(localStorage.getItem('fullServerIP')).toBe('http://exam.school:8080')
  })

  it('stores an empty address and school when no regular settings were kept', () => {
    localStorage.setItem('isDebugMode', 'true')
    localStorage.setItem('serverIP', DEBUG_ADDRESS)
    localStorage.setItem('examServerName', 'Tollemar')
    expect(readKeptSettings()).toBeNull()
    expect(leaveDebugMode(null)).toEqual({ serverIP: '', examServerName: '', httpMode: 'http://' })
    expect(storage(ADDRESS_KEYS)).toEqual({
      serverIP: '',
      fullServerIP: '',
      httpMode: 'http://',
      examServerName: '',
      isDebugMode: null,
    })
  })

  it('reads an unknown kept scheme as http://', () => {
    localStorage.setItem('normalServerIP', '10.0.0.9')
    localStorage.setItem('normalHttpMode', 'ftp://')
    expect(readKeptSettings()).toEqual({ serverIP: '10.0.0.9', examServerName: '', httpMode: 'http://' })
  })
})

describe('the mode switch button', () => {
  function fields() {
    return {
      serverIP: ref(localStorage.getItem('serverIP') ?? ''),
      examServerName: ref(localStorage.getItem('examServerName') ?? ''),
      httpMode: ref<Scheme>('http://'),
    }
  }

  it('enters after confirmation with the installation address, then reloads', async () => {
    vi.useFakeTimers()
    installHostShim({ settings: { debugServerAddress: DEBUG_ADDRESS } })
    const confirm = vi.spyOn(ElMessageBox, 'confirm').mockResolvedValue(CONFIRMED)
    const toast = vi.spyOn(ElMessage, 'success').mockImplementation(() => ({ close: () => undefined }))
    localStorage.setItem('serverIP', '127.0.0.1')
    localStorage.setItem('examServerName', '星河职业学校')
    const reload = vi.fn()
    const page = fields()
    const { isDebugMode, handleChangeExamMode } = useDebugMode(page, { reload })

    expect(await handleChangeExamMode()).toBe(true)
    expect(confirm.mock.calls[0]!.slice(0, 2)).toEqual(['确定切换到调考模式吗?', '系统提示'])
    expect(toast).toHaveBeenCalledWith('已切换到调考模式')
    expect(isDebugMode.value).toBe(true)
    expect(page.serverIP.value).toBe(DEBUG_ADDRESS)
    expect(localStorage.getItem('normalServerIP')).toBe('127.0.0.1')
    expect(reload).not.toHaveBeenCalled()
    vi.advanceTimersByTime(MODE_SWITCH_RELOAD_DELAY_MS)
    expect(reload).toHaveBeenCalledOnce()
  })

  it('leaves with the kept settings read back after the reload', async () => {
    installHostShim({})
    vi.spyOn(ElMessageBox, 'confirm').mockResolvedValue(CONFIRMED)
    const toast = vi.spyOn(ElMessage, 'success').mockImplementation(() => ({ close: () => undefined }))
    enterDebugMode({ serverIP: '127.0.0.1', examServerName: '星河职业学校', httpMode: 'http://' }, DEBUG_ADDRESS)
    const page = fields()
    const { isDebugMode, handleChangeExamMode } = useDebugMode(page, { reload: vi.fn() })
    expect(isDebugMode.value).toBe(true)

    expect(await handleChangeExamMode()).toBe(true)
    expect(toast).toHaveBeenCalledWith('已切换回正式模式')
    expect(isDebugMode.value).toBe(false)
    expect(page.serverIP.value).toBe('127.0.0.1')
    expect(page.examServerName.value).toBe('星河职业学校')
    expect(localStorage.getItem('fullServerIP')).toBe('http://127.0.0.1:48080')
    expect(localStorage.getItem('isDebugMode')).toBeNull()
  })

  it('changes nothing when the student cancels', async () => {
    installHostShim({ settings: { debugServerAddress: DEBUG_ADDRESS } })
    vi.spyOn(ElMessageBox, 'confirm').mockRejectedValue('cancel')
    const reload = vi.fn()
    const { isDebugMode, handleChangeExamMode } = useDebugMode(fields(), { reload })
    expect(await handleChangeExamMode()).toBe(false)
    expect(isDebugMode.value).toBe(false)
    expect(localStorage.length).toBe(0)
  })

  it('refuses to enter without a configured debug address, with a clear message', async () => {
    installHostShim({ settings: {} })
    vi.spyOn(ElMessageBox, 'confirm').mockResolvedValue(CONFIRMED)
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    const error = vi.spyOn(ElMessage, 'error').mockImplementation(() => ({ close: () => undefined }))
    const reload = vi.fn()
    const { isDebugMode, handleChangeExamMode } = useDebugMode(fields(), { reload })
    expect(await handleChangeExamMode()).toBe(false)
    expect(error).toHaveBeenCalledWith(expect.stringContaining('debugServerAddress'))
    expect(isDebugMode.value).toBe(false)
    expect(localStorage.getItem('isDebugMode')).toBeNull()
  })
})
