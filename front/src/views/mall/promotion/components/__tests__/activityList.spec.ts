import { describe, expect, it } from 'vitest'

import type { CombinationRecordVO } from '@/api/mall/promotion/combination/combinationRecord'
import { groupOf, leaderName } from '@/views/mall/promotion/combination/record/combinationRecord'
import { exchangedCount } from '@/views/mall/promotion/point/activity/pointActivity'

import { lowestPriceText, periodText } from '../activityList'

describe('activity list cells', () => {
  it.each([
    ['the lowest price of the settings', [{ seckillPrice: 423920 }, { seckillPrice: 999 }], '￥9.99'],
    ['one setting', [{ seckillPrice: 5000 }], '￥50.00'],
    ['no settings', [], ''],
    ['no list', undefined, ''],
  ])('%s', (_case, products, text) => {
    expect(lowestPriceText(products, 'seckillPrice')).toBe(text)
  })

  it('the period as two days', () => {
    expect(periodText({ startTime: new Date(2026, 2, 10, 9).getTime(), endTime: new Date(2026, 2, 20, 18).getTime() })).toBe('2026-03-10 ~ 2026-03-20')
  })

  it.each([
    [{ totalStock: 10, stock: 4 }, 6],
    [{ totalStock: 10 }, 10],
    [{ stock: 3 }, -3],
    [{}, 0],
  ])('exchanged of %j is %s', (row, count) => {
    expect(exchangedCount(row)).toBe(count)
  })
})

describe('group-buy records', () => {
  const record = (id: number, headId: number, nickname: string): CombinationRecordVO => ({ id, headId, nickname })
  const page = [record(1, 0, '小明'), record(2, 1, '思雨'), record(7, 6, '子涵')]

  it.each([
    ['a leader names itself', page[0]!, '小明'],
    ['a member names the leader on the page', page[1]!, '小明'],
    ['a member whose leader is on another page names nobody', page[2]!, ''],
  ])('%s', (_case, row, name) => {
    expect(leaderName(row, page)).toBe(name)
  })

  it('a group is the leader\'s id', () => {
    expect([groupOf(page[0]!), groupOf(page[1]!), groupOf(page[2]!)]).toEqual([1, 1, 6])
  })
})
