import { afterEach, describe, expect, it, vi } from 'vitest'

import type { StreamHandlers } from '@/api/ai/stream'

import { useTextStream } from '../useTextStream'

/** A stream that delivers `events` then closes, or hangs until aborted when `close` is false. */
function scripted(events: string[], close = true) {
  let signal: AbortSignal | undefined
  const open = (given: AbortSignal, handlers: StreamHandlers) => {
    signal = given
    for (const data of events) handlers.onMessage(data)
    if (close) {
      handlers.onClose()
      return Promise.resolve()
    }
    return new Promise<void>((resolve) => given.addEventListener('abort', () => resolve()))
  }
  return { open, aborted: () => signal?.aborted }
}

const envelope = (code: number, data: unknown, msg = '') => JSON.stringify({ code, data, msg })

function runWith(events: string[], close = true, silenceMs?: number) {
  const seen = { text: '', errors: [] as string[], ended: false, failures: [] as string[] }
  const stream = scripted(events, close)
  const { run, running } = useTextStream('[测试]')
  const done = run({
    open: stream.open,
    onText: (piece) => (seen.text += piece),
    onServerError: (message) => seen.errors.push(message),
    onEnd: () => (seen.ended = true),
    onFailure: (error) => seen.failures.push(error.message),
    silenceMs,
  })
  return { seen, done, running, aborted: stream.aborted }
}

afterEach(() => vi.useRealTimers())

describe('a text stream run', () => {
  it.each([
    { name: 'pieces', events: [envelope(0, '# 标'), envelope(0, '题')], text: '# 标题', errors: [], ended: true },
    { name: 'an empty first piece', events: [envelope(0, ''), envelope(0, '内容')], text: '内容', errors: [], ended: true },
    { name: 'code ≠ 0 stops the run', events: [envelope(0, '前'), envelope(1, null, '内容违规'), envelope(0, '后')], text: '前', errors: ['内容违规'], ended: false },
    { name: 'a non-JSON event is skipped', events: [envelope(0, '甲'), '这不是 JSON', envelope(0, '乙')], text: '甲乙', errors: [], ended: true },
  ])('$name', async ({ events, text, errors, ended }) => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    const { seen, done, running } = runWith(events)
    await done
    expect(seen).toEqual({ text, errors, ended, failures: [] })
    expect(running.value).toBe(false)
  })

  it('ends as a failure after the silence, aborting the stream', async () => {
    vi.useFakeTimers()
    const { seen, done, running, aborted } = runWith([envelope(0, '开头')], false, 60_000)
    await vi.advanceTimersByTimeAsync(59_999)
    expect(running.value).toBe(true)
    await vi.advanceTimersByTimeAsync(1)
    await done
    expect(seen.failures).toEqual(['60 秒内没有收到任何内容'])
    expect(seen.text).toBe('开头')
    expect(aborted()).toBe(true)
    expect(running.value).toBe(false)
  })

  it('a stopped run reports neither an end nor a failure', async () => {
    const stream = scripted([], false)
    const { run, stop } = useTextStream('[测试]')
    const onEnd = vi.fn()
    const onFailure = vi.fn()
    const done = run({ open: stream.open, onText: vi.fn(), onServerError: vi.fn(), onEnd, onFailure })
    stop()
    await done
    expect(stream.aborted()).toBe(true)
    expect(onEnd).not.toHaveBeenCalled()
    expect(onFailure).not.toHaveBeenCalled()
  })
})
