import { onBeforeUnmount, ref } from 'vue'

const SAMPLE_INTERVAL_MS = 100
const TEST_LENGTH_MS = 3000

/**
 * The simulated microphone test: while running, the level jumps between 10 and 90 every 100 ms;
 * it stops by itself after 3 s or when toggled again. Timers end with the page.
 */
export function useMicrophoneTest() {
  const level = ref(0)
  const running = ref(false)
  let sampler: ReturnType<typeof setInterval> | undefined
  let limit: ReturnType<typeof setTimeout> | undefined

  function stop(): void {
    if (sampler !== undefined) clearInterval(sampler)
    if (limit !== undefined) clearTimeout(limit)
    sampler = undefined
    limit = undefined
    running.value = false
    level.value = 0
  }

  function toggle(): void {
    if (running.value) {
      stop()
      return
    }
    running.value = true
    sampler = setInterval(() => {
      level.value = 10 + 80 * Math.random()
    }, SAMPLE_INTERVAL_MS)
    limit = setTimeout(() => {
      if (running.value) stop()
    }, TEST_LENGTH_MS)
  }

  onBeforeUnmount(stop)
  return { level, running, toggle }
}
