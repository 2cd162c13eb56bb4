// The wait before another SMS code may be asked for, shown on the code button.

import { onBeforeUnmount, ref } from 'vue'

export const SMS_WAIT_SECONDS = 60
const TICK_MS = 1000

export function useSmsCountdown() {
  const secondsLeft = ref(0)
  let timer: ReturnType<typeof setInterval> | undefined

  function stop(): void {
    if (timer !== undefined) clearInterval(timer)
    timer = undefined
    secondsLeft.value = 0
  }

  function start(): void {
    stop()
    secondsLeft.value = SMS_WAIT_SECONDS
    timer = setInterval(() => {
      secondsLeft.value -= 1
      if (secondsLeft.value <= 0) stop()
    }, TICK_MS)
  }

  onBeforeUnmount(stop)

  return { secondsLeft, start }
}

/** The button text while waiting. */
export function countdownText(seconds: number): string {
  return `${seconds}秒后可重新获取 `
}
