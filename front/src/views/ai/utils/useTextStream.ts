// One run of a text stream (writing, mind maps): each event of code 0 carries the next piece of
// text; an event with another code ends the run with the server's message; a failed transport is
// never retried. A run may also end after a stretch of silence, so a stream that never ends cannot
// hold the page.

import { ref } from 'vue'

import type { StreamHandlers } from '@/api/ai/stream'

import { readStreamEvent } from './streamEvents'

export interface TextRun {
  /** Opens the stream with the run's abort signal. */
  open: (signal: AbortSignal, handlers: StreamHandlers) => Promise<void>
  onText: (piece: string) => void
  /** An event with a code other than 0; the run stops. */
  onServerError: (message: string) => void
  /** The server ended the stream. */
  onEnd: () => void
  /** The transport failed, or nothing arrived for `silenceMs`. */
  onFailure: (error: Error) => void
  /** Milliseconds without an event after which the run counts as failed (none when left out). */
  silenceMs?: number
}

export function useTextStream(logPrefix: string) {
  const running = ref(false)
  let current: AbortController | undefined

  /** Stops the running stream (the server sees the client go away). */
  function stop(): void {
    current?.abort()
    current = undefined
    running.value = false
  }

  async function run(options: TextRun): Promise<void> {
    stop()
    const controller = new AbortController()
    current = controller
    running.value = true
    let silence: ReturnType<typeof setTimeout> | undefined
    let silenceFailure: Error | undefined
    let closed = false
    const arm = () => {
      if (!options.silenceMs) return
      clearTimeout(silence)
      silence = setTimeout(() => {
        silenceFailure = new Error(`${Math.round(options.silenceMs! / 1000)} 秒内没有收到任何内容`)
        controller.abort()
      }, options.silenceMs)
    }
    arm()
    try {
      await options.open(controller.signal, {
        onMessage: (raw) => {
          if (controller.signal.aborted) return
          arm()
          const event = readStreamEvent<unknown>(raw)
          if (event.kind === 'skip') console.warn(`${logPrefix} 跳过无法识别的事件:`, event.reason)
          else if (event.kind === 'error') {
            controller.abort()
            options.onServerError(event.message)
          } else if (typeof event.data === 'string') options.onText(event.data)
        },
        onClose: () => (closed = true),
      })
      if (silenceFailure) options.onFailure(silenceFailure)
      else if (closed && !controller.signal.aborted) options.onEnd()
    } catch (error) {
      if (!controller.signal.aborted) options.onFailure(error instanceof Error ? error : new Error(String(error)))
    } finally {
      clearTimeout(silence)
      controller.abort()
      if (current === controller) {
        current = undefined
        running.value = false
      }
    }
  }

  return { running, run, stop }
}
