// The monitoring the paper parameters ask for ("0" means on): the judge's USB and file-sharing
// sockets, the agent's keyboard and screen-capture services, and the window's own lockdown.

import { switchAgentService } from '@/api/exam/agent'
import { keyboardDisabler } from '@/utils/keyboardDisabler'
import type { PaperParams } from '@/views/examPaper/workspace/types'

import type { JudgeAlerts } from './judgeAlerts'

export const KEY_START_FAILURE_TEXT = '强制全屏或启用安全模式失败:'
export const SCREEN_START_FAILURE_TEXT = '调用本地截屏服务失败，回退到前端截屏拦截：'

export type AgentService = 'key' | 'screen'

const isOn = (flag: unknown) => String(flag) === '0'

/**
 * Starts what `params` ask for, in order: USB socket, file socket, lockdown with the keyboard
 * service, screen service with the screenshot block. Answers the agent services that started,
 * so that they can be stopped again when the exam does not go ahead.
 */
export async function startMonitoring(
  params: PaperParams,
  alerts: JudgeAlerts,
): Promise<AgentService[]> {
  const started: AgentService[] = []
  if (isOn(params.usb)) alerts.watch('usb')
  if (isOn(params.isFile)) alerts.watch('file')
  if (isOn(params.isNet)) {
    keyboardDisabler.updateConfig({ enableSecurityMode: true })
    try {
      await switchAgentService('key', true)
      started.push('key')
    } catch (error) {
      console.error(KEY_START_FAILURE_TEXT, error)
    }
  }
  if (isOn(params.isScreen)) {
    try {
      await switchAgentService('screen', true)
      started.push('screen')
    } catch (error) {
      console.error(SCREEN_START_FAILURE_TEXT, error)
    }
    keyboardDisabler.setDisableScreenshot(true)
    keyboardDisabler.updateConfig({ enableSecurityMode: true })
  }
  return started
}

/** Stops the agent services given, each failure logged without stopping the other. */
export async function stopAgentServices(services: readonly AgentService[]): Promise<void> {
  for (const service of services) {
    try {
      await switchAgentService(service, false)
      console.info(`[监测] 已停止本机${service === 'key' ? '键盘' : '截屏'}服务`)
    } catch (error) {
      console.error(`[监测] 停止本机${service === 'key' ? '键盘' : '截屏'}服务失败:`, error)
    }
  }
}

/** The window's lockdown and its screenshot block off. */
export function releaseLockdown(): void {
  keyboardDisabler.setDisableScreenshot(false)
  keyboardDisabler.updateConfig({ enableSecurityMode: false })
}
