import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import type { OrderVO } from '@/api/pay/order'

import { POLL_INTERVAL_MS, createOrderPoll } from '../orderPoll'

const order = (status: number) => ({ id: 7, status }) as OrderVO

describe('the cashier order poll', () => {
  beforeEach(() => vi.useFakeTimers())
  afterEach(() => vi.useRealTimers())

  it('starts once however often it is started, and ends at a final status', async () => {
    const read = vi.fn().mockResolvedValueOnce(order(0)).mockResolvedValueOnce(order(10))
    const onFinal = vi.fn()
    const poll = createOrderPoll(() => 7, onFinal, read)
    poll.start()
    poll.start()
    await vi.advanceTimersByTimeAsync(POLL_INTERVAL_MS)
    expect(read).toHaveBeenCalledTimes(1)
    await vi.advanceTimersByTimeAsync(POLL_INTERVAL_MS)
    expect(onFinal).toHaveBeenCalledWith(10)
    expect(poll.running).toBe(false)
    await vi.advanceTimersByTimeAsync(POLL_INTERVAL_MS * 3)
    expect(read).toHaveBeenCalledTimes(2)
  })

  it('takes failed, empty and unanswered reads for nothing and asks again', async () => {
    let answerHung: (value: OrderVO) => void = () => undefined
    const read = vi
      .fn()
      .mockRejectedValueOnce(new Error('HTTP 500'))
      .mockResolvedValueOnce(null)
      .mockImplementationOnce(() => new Promise<OrderVO>((resolve) => (answerHung = resolve)))
      .mockResolvedValueOnce(order(20))
    const onFinal = vi.fn()
    const poll = createOrderPoll(() => 7, onFinal, read)
    poll.start()
    await vi.advanceTimersByTimeAsync(POLL_INTERVAL_MS * 3)
    expect(read).toHaveBeenCalledTimes(3)
    // While the third read hangs no other read starts.
    await vi.advanceTimersByTimeAsync(POLL_INTERVAL_MS * 2)
    expect(read).toHaveBeenCalledTimes(3)
    expect(onFinal).not.toHaveBeenCalled()
    answerHung(order(0))
    await vi.advanceTimersByTimeAsync(POLL_INTERVAL_MS)
    expect(onFinal).toHaveBeenCalledWith(20)
  })

  it('ignores the answer of a read that was out when it stopped', async () => {
    let answer: (value: OrderVO) => void = () => undefined
    const read = vi.fn().mockImplementationOnce(() => new Promise<OrderVO>((resolve) => (answer = resolve)))
    const onFinal = vi.fn()
    const poll = createOrderPoll(() => 7, onFinal, read)
    poll.start()
    await vi.advanceTimersByTimeAsync(POLL_INTERVAL_MS)
    poll.stop()
    answer(order(10))
    await vi.advanceTimersByTimeAsync(POLL_INTERVAL_MS * 2)
    expect(onFinal).not.toHaveBeenCalled()
    expect(read).toHaveBeenCalledTimes(1)
  })
})
