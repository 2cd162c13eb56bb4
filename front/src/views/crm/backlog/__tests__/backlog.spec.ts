import { describe, expect, it, vi } from 'vitest'

vi.mock('@/config/axios', () => ({ request: {} }))

import { BACKLOG_MENU, refreshCounts } from '../backlog'
import type { BacklogKey } from '../backlog'

const later = { contractAudit: 5, receivableAudit: 6, receivablePlanRemind: 7, contractRemind: 8 }
const start = (): Record<BacklogKey, number> => ({ customerTodayContact: 1, clueFollow: 2, customerFollow: 3, customerPutPoolRemind: 4, ...later })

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
    expect(counts).toEqual({ customerTodayContact: 1, clueFollow: 2, customerFollow: 30, customerPutPoolRemind: 4, ...later })
    answers[0]!(10)
    answers[1]!(20)
    answers[3]!(40)
    await done
    expect(counts).toEqual({ customerTodayContact: 10, clueFollow: 20, customerFollow: 30, customerPutPoolRemind: 40, ...later })
  })

  it('keeps the former value of a count whose request fails', async () => {
    const counts = start()
    await refreshCounts(counts, [
      { key: 'customerTodayContact', count: () => Promise.resolve(7) },
      { key: 'clueFollow', count: () => Promise.reject(new Error('服务器错误')) },
      { key: 'customerFollow', count: () => Promise.resolve(0) },
    ])
    expect(counts).toEqual({ customerTodayContact: 7, clueFollow: 2, customerFollow: 0, customerPutPoolRemind: 4, ...later })
  })
})

describe('BACKLOG_MENU', () => {
  it('lists the eight lists in the menu order, each with its count', () => {
    expect(BACKLOG_MENU.map((entry) => entry.name)).toEqual([
      '今日需联系客户', '分配给我的线索', '分配给我的客户', '待进入公海的客户', '待审核合同', '待审核回款', '待回款提醒', '即将到期的合同',
    ])
    expect(BACKLOG_MENU.every((entry) => typeof entry.count === 'function')).toBe(true)
  })
})
