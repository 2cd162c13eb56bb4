// The "模式切换" button: into debug mode with the installation's trial-exam server, or back to
// the regular settings kept when it was entered. Either way the page reloads.

import { ref } from 'vue'
import type { Ref } from 'vue'

import { hostSetting } from '@/host'
import { loadFeedback } from '@/plugins/feedbackOnDemand'

import { enterDebugMode, isDebugModeStored, leaveDebugMode, readKeptSettings } from '../debugMode'
import type { ServerSettings } from '../debugMode'
import { LOGIN_TEXTS } from '../loginTexts'
import type { Scheme } from '../serverAddress'
import { reloadPage } from './useServerAddress'
import type { PageReload } from './useServerAddress'

export const MODE_SWITCH_RELOAD_DELAY_MS = 500

/** The page's fields that the switch reads and sets. */
export interface ServerFields {
  serverIP: Ref<string>
  examServerName: Ref<string>
  httpMode: Ref<Scheme>
}

/** The installation's debug server address, or a clear error when it is missing or malformed. */
function debugServerAddress(): string {
  const address = hostSetting('debugServerAddress')
  if (address === undefined || address === '') throw new Error(LOGIN_TEXTS.debugAddressMissing)
  return address
}

function errorText(error: unknown): string {
  return error instanceof Error ? error.message : String(error)
}

export function useDebugMode(fields: ServerFields, { reload = reloadPage }: PageReload = {}) {
  const isDebugMode = ref(isDebugModeStored())
  // The regular settings while debug mode is on; read back after a reload.
  let normalModeConfig: ServerSettings | null = isDebugMode.value ? readKeptSettings() : null

  function currentSettings(): ServerSettings {
    return {
      serverIP: fields.serverIP.value,
      examServerName: fields.examServerName.value,
      httpMode: fields.httpMode.value,
    }
  }

  function showSettings(settings: ServerSettings): void {
    fields.serverIP.value = settings.serverIP
    fields.examServerName.value = settings.examServerName
    fields.httpMode.value = settings.httpMode
  }

  /** Switches after the student confirms; resolves with whether the mode changed. */
  async function handleChangeExamMode(): Promise<boolean> {
    const question = isDebugMode.value ? LOGIN_TEXTS.leaveDebugQuestion : LOGIN_TEXTS.enterDebugQuestion
    const { ElMessage, ElMessageBox } = await loadFeedback()
    try {
      await ElMessageBox.confirm(question, LOGIN_TEXTS.systemPrompt, {
        confirmButtonText: LOGIN_TEXTS.confirm,
        cancelButtonText: LOGIN_TEXTS.cancel,
        type: 'warning',
      })
    } catch {
      return false
    }
    if (isDebugMode.value) {
      showSettings(leaveDebugMode(normalModeConfig))
      normalModeConfig = null
      isDebugMode.value = false
      ElMessage.success(LOGIN_TEXTS.leftDebug)
    } else {
      let address: string
      try {
        address = debugServerAddress()
      } catch (error) {
        console.error('[调考模式] 无法切换:', error)
        ElMessage.error(errorText(error))
        return false
      }
      normalModeConfig = currentSettings()
      showSettings(enterDebugMode(normalModeConfig, address))
      isDebugMode.value = true
      ElMessage.success(LOGIN_TEXTS.enteredDebug)
    }
    setTimeout(reload, MODE_SWITCH_RELOAD_DELAY_MS)
    return true
  }

  return { isDebugMode, handleChangeExamMode }
}
