import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import { clickGuard } from '../clickGuard'

describe('click guard', () => {
  beforeEach(() => vi.useFakeTimers())
  afterEach(() => vi.useRealTimers())

  it('ignores calls while the action runs and for the quiet time after it', async () => {
    let finish: () => void = () => undefined
    const action = vi.fn(
      () =>
        new Promise<void>((resolve) => {
          finish = resolve
        }),
    )
    const guarded = clickGuard(action, 800)
    const first = guarded()
    void guarded()
    expect(action).toHaveBeenCalledTimes(1)
    finish()
    await first
    await vi.advanceTimersByTimeAsync(799)
    void guarded()
    expect(action).toHaveBeenCalledTimes(1)
    await vi.advanceTimersByTimeAsync(1)
    const third = guarded()
    expect(action).toHaveBeenCalledTimes(2)
    finish()
    await third
  })

  it('is free again after a failed action', async () => {
    const action = vi.fn().mockRejectedValueOnce(new Error('boom')).mockResolvedValue(undefined)
    const guarded = clickGuard(action, 1000)
    await expect(guarded()).rejects.toThrow('boom')
    await vi.advanceTimersByTimeAsync(1000)
    await guarded()
    expect(action).toHaveBeenCalledTimes(2)
  })
})
