import { describe, expect, it, vi } from 'vitest'

vi.mock('@/config/axios', () => ({ request: {} }))

import { refreshCounts } from '../backlog'
import type { BacklogKey } from '../backlog'

const start = (): Record<BacklogKey, number> => ({ customerTodayContact: 1, clueFollow: 2, customerFollow: 3, customerPutPoolRemind: 4 })

describe('refreshCounts', () => {
  it('asks every count at once and sets each badge from its own answer', async () => {
    const counts = start()
    const answers: Array<(value: number) => void> = []
    const menu = (['customerTodayContact', 'clueFollow', 'customerFollow', 'customerPutPoolRemind'] as const).map((key) => ({
      key,
      count: () => new Promise<number>((resolve) => answers.push(resolve)),
    }))
    const done = refreshCounts(counts, menu)
    // All four are asked before any answers.
    expect(answers).toHaveLength(4)
    answers[2]!(30)
    await Promise.resolve()
    await Promise.resolve()
    expect(counts).toEqual({ customerTodayContact: 1, clueFollow: 2, customerFollow: 30, customerPutPoolRemind: 4 })
    answers[0]!(10)
    answers[1]!(20)
    answers[3]!(40)
    await done
    expect(counts).toEqual({ customerTodayContact: 10, clueFollow: 20, customerFollow: 30, customerPutPoolRemind: 40 })
  })

  it('keeps the former value of a count whose request fails', async () => {
    const counts = start()
    await refreshCounts(counts, [
      { key: 'customerTodayContact', count: () => Promise.resolve(7) },
      { key: 'clueFollow', count: () => Promise.reject(new Error('服务器错误')) },
      { key: 'customerFollow', count: () => Promise.resolve(0) },
    ])
    expect(counts).toEqual({ customerTodayContact: 7, clueFollow: 2, customerFollow: 0, customerPutPoolRemind: 4 })
  })
})
