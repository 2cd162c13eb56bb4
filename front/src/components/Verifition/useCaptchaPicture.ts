// What both captcha kinds share: the current picture, the text of the bar, the bar's state and
// timers that end with the widget.

import { onBeforeUnmount, ref } from 'vue'

import { fetchCaptcha } from './captchaReply'
import type { CaptchaPicture, CaptchaType } from './captchaReply'

/** The bar's look: waiting, answer accepted (green) or refused (red). */
export type CaptchaBarState = 'idle' | 'success' | 'fail'

export function useCaptchaPicture(captchaType: CaptchaType, onReady: () => void) {
  const picture = ref<CaptchaPicture | null>(null)
  /** The server's message when the last fetch failed. */
  const fetchMessage = ref('')
  const barState = ref<CaptchaBarState>('idle')
  const timers = new Set<ReturnType<typeof setTimeout>>()
  let fetchRound = 0
  let readyEmitted = false

  /** Runs `action` after `ms` unless the widget is gone by then. */
  function later(ms: number, action: () => void): void {
    const timer = setTimeout(() => {
      timers.delete(timer)
      action()
    }, ms)
    timers.add(timer)
  }

  function clearTimers(): void {
    timers.forEach((timer) => clearTimeout(timer))
    timers.clear()
  }

  /** Fetches a new picture; a reply that arrives after a newer request is dropped. */
  async function loadPicture(): Promise<void> {
    const round = ++fetchRound
    try {
      const outcome = await fetchCaptcha(captchaType)
      if (round !== fetchRound) return
      if (outcome.ok) {
        picture.value = outcome.value
        fetchMessage.value = ''
        if (!readyEmitted) {
          readyEmitted = true
          onReady()
        }
      } else {
        picture.value = null
        fetchMessage.value = outcome.message
      }
    } catch (error) {
      // The HTTP client has shown the transport failure; the bar says why there is no picture.
      if (round !== fetchRound) return
      picture.value = null
      fetchMessage.value = error instanceof Error ? error.message : String(error)
      console.error('[验证码] 获取验证码失败:', error)
    }
  }

  onBeforeUnmount(clearTimers)

  return { picture, fetchMessage, barState, later, clearTimers, loadPicture }
}
