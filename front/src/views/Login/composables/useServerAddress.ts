// The server dialog and the site dialog: testing and saving the exam server's address (with the
// school found by it) and changing the site name. Saving reloads the page so that the HTTP client
// takes its new base address.

import { ref } from 'vue'

import { showFeedback } from '@/plugins/feedbackOnDemand'

import { LOGIN_TEXTS } from '../loginTexts'
import { readKey, removeKey, writeKey } from '../loginStorage'
import { fullServerAddress, schemeOr } from '../serverAddress'
import type { Scheme } from '../serverAddress'
import { lookUpSchoolName, testServer } from '../serverProbe'

/** Wait before a reload, so the toast and the closing dialog are not cut off mid-frame. */
export const SAVE_RELOAD_DELAY_MS = 10

export const TEST_OK_COLOR = 'green'
export const TEST_FAILED_COLOR = 'red'

export type DialogKind = 'server' | 'site'

export interface PageReload {
  /** Reloads the page; tests pass their own. */
  reload?: () => void
}

export function reloadPage(): void {
  window.location.reload()
}

export function useServerAddress({ reload = reloadPage }: PageReload = {}) {
  const serverIP = ref(readKey('serverIP') ?? '')
  const httpMode = ref<Scheme>(schemeOr(readKey('httpMode')))
  const examServerName = ref(readKey('examServerName') ?? '')

  const dialogVisible = ref(false)
  const dialogKind = ref<DialogKind>('server')
  const testRes = ref('')
  const resColor = ref('')

  function openDialog(kind: DialogKind): void {
    dialogKind.value = kind
    dialogVisible.value = true
  }

  function closeDialog(): void {
    dialogVisible.value = false
    testRes.value = ''
  }

  /** Back to what is stored, after a failed test. */
  function restoreStoredFields(): void {
    serverIP.value = readKey('serverIP') ?? ''
    httpMode.value = schemeOr(readKey('httpMode'))
  }

  async function storeSchoolOf(fullAddress: string, website: string): Promise<void> {
    try {
      writeKey('examServerName', await lookUpSchoolName(fullAddress, website))
    } catch (error) {
      console.error('[服务器设置] 获取学校名称失败:', error)
      await showFeedback(({ ElMessage }) => ElMessage.error(LOGIN_TEXTS.schoolLookupFailed), LOGIN_TEXTS.schoolLookupFailed)
    }
  }

  /**
   * Tests the typed address; when `test` is false and the test succeeds, also stores it, looks
   * up its school and reloads. Resolves with whether the server answered.
   */
  async function confirmSubEvent(test: boolean): Promise<boolean> {
    const { address, fullAddress } = fullServerAddress(serverIP.value, httpMode.value)
    serverIP.value = address
    try {
      // No address is no server: the plain client would otherwise ask the configured one.
      if (fullAddress === '') throw new Error('未填写服务器地址')
      await testServer(fullAddress)
    } catch (error) {
      console.warn('[服务器设置] 测试失败:', fullAddress, error)
      testRes.value = LOGIN_TEXTS.testFailed
      resColor.value = TEST_FAILED_COLOR
      restoreStoredFields()
      return false
    }
    testRes.value = LOGIN_TEXTS.testSucceeded
    resColor.value = TEST_OK_COLOR
    if (!test) {
      closeDialog()
      writeKey('serverIP', address)
      writeKey('fullServerIP', fullAddress)
      writeKey('httpMode', httpMode.value)
      await storeSchoolOf(fullAddress, address)
      setTimeout(reload, SAVE_RELOAD_DELAY_MS)
    }
    return true
  }

  /** Stores the typed site name (an empty one removes it) and reloads. */
  function handleChange(): void {
    closeDialog()
    if (examServerName.value === '') removeKey('examServerName')
    else writeKey('examServerName', examServerName.value)
    setTimeout(reload, SAVE_RELOAD_DELAY_MS)
  }

  return {
    serverIP,
    httpMode,
    examServerName,
    dialogVisible,
    dialogKind,
    testRes,
    resColor,
    openDialog,
    closeDialog,
    confirmSubEvent,
    handleChange,
  }
}

export type ServerAddressState = ReturnType<typeof useServerAddress>
