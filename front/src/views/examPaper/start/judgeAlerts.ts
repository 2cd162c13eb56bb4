// The judge's USB and file-sharing reports shown as alerts. While an alert shows, the window is
// put back into full screen every 3 s, so the warning cannot be pushed aside.

import { openJudgeWatch, watchUrl } from '@/api/exam/judgeWatch'
import type { WatchChannel } from '@/api/exam/judgeWatch'
import { judgeClient } from '@/api/exam/judge'
import { getCurrentWindow } from '@/host'

import type { ExamPageState } from '../page/examPageState'

export const FULLSCREEN_REASSERT_MS = 3000

type AlertState = Pick<
  ExamPageState,
  'usbAlertVisible' | 'fileAlertVisible' | 'usbAlertMsg' | 'fileAlertMsg'
>

export interface JudgeAlerts {
  /** Opens the channel's socket; a failure to open it is logged (no alert can come then). */
  watch(channel: WatchChannel): void
  /** Stops the full-screen re-assertion of both alerts. */
  stopAlertTimers(): void
  /** Closes both sockets and stops the timers. */
  close(): void
}

function setFullscreen(on: boolean, what: string): void {
  getCurrentWindow()
    .setFullscreen(on)
    .catch((error: unknown) => console.warn(`[监测] ${what}失败:`, error))
}

/** The judge's WebSocket address, beside the address its HTTP client uses. */
function judgeSocketBase(): string {
  return String(judgeClient.defaults.baseURL).replace(/^http/, 'ws')
}

export function createJudgeAlerts(state: AlertState, isAnswerView: () => boolean): JudgeAlerts {
  const closers = new Map<WatchChannel, () => void>()
  const timers = new Map<WatchChannel, ReturnType<typeof setInterval>>()
  const visible = { usb: state.usbAlertVisible, file: state.fileAlertVisible }
  const message = { usb: state.usbAlertMsg, file: state.fileAlertMsg }

  function stopTimer(channel: WatchChannel): void {
    clearInterval(timers.get(channel))
    timers.delete(channel)
  }

  function raise(channel: WatchChannel, text: string): void {
    message[channel].value = text
    visible[channel].value = true
    setFullscreen(true, '警告全屏')
    if (!timers.has(channel)) {
      timers.set(
        channel,
        setInterval(() => setFullscreen(true, '警告期间恢复全屏'), FULLSCREEN_REASSERT_MS),
      )
    }
  }

  function clear(channel: WatchChannel): void {
    visible[channel].value = false
    message[channel].value = ''
    stopTimer(channel)
    if (isAnswerView()) setFullscreen(false, '退出全屏')
  }

  function stopAlertTimers(): void {
    stopTimer('usb')
    stopTimer('file')
  }

  return {
    watch(channel) {
      if (closers.has(channel)) return
      try {
        const close = openJudgeWatch(
          channel,
          { onAlert: (text) => raise(channel, text), onClear: () => clear(channel) },
          watchUrl(channel, judgeSocketBase()),
        )
        closers.set(channel, close)
      } catch (error) {
        console.error(`[监测] 无法连接${channel === 'usb' ? 'U盘' : '文件共享'}监测:`, error)
      }
    },
    stopAlertTimers,
    close() {
      stopAlertTimers()
      for (const close of closers.values()) close()
      closers.clear()
    },
  }
}
