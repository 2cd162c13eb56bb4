import { describe, expect, it } from 'vitest'

import { balanceAfter, checkBalanceChange, checkPointChange, pointAfter } from '../adjustment'
import type { Direction } from '../adjustment'

describe('points dialog', () => {
  it.each<[number | undefined, number | undefined, Direction, number]>([
    [100, 20, 1, 120],
    [100, 20, -1, 80],
    [undefined, 5, 1, 5],
    [100, undefined, -1, 100],
  ])('%s %s×%s → %s', (current, change, direction, after) => {
    expect(pointAfter(current, change, direction)).toBe(after)
  })

  it.each<[number | undefined, number | undefined, Direction, ReturnType<typeof checkPointChange>]>([
    [100, 0, 1, { error: '变动积分不能小于 1' }],
    [100, undefined, 1, { error: '变动积分不能小于 1' }],
    // The change is checked before the result.
    [0, 0, -1, { error: '变动积分不能小于 1' }],
    [10, 11, -1, { error: '变动后的积分不能小于 0' }],
    [10, 10, -1, { change: -10 }],
    [10, 5, 1, { change: 5 }],
  ])('%s %s×%s → %o', (current, change, direction, result) => {
    expect(checkPointChange(current, change, direction)).toEqual(result)
  })
})

describe('balance dialog', () => {
  it.each<[number, number, Direction, number]>([
    [2.5, 1.1, 1, 3.6],
    [0.1, 0.2, 1, 0.3],
    [2.5, 3, -1, -0.5],
    [120, 0.01, -1, 119.99],
  ])('%s %s×%s → %s yuan', (current, change, direction, after) => {
    expect(balanceAfter(current, change, direction)).toBe(after)
  })

  it.each<[number, number | undefined, Direction, ReturnType<typeof checkBalanceChange>]>([
    [2.5, 3, -1, { error: '变动后的余额不能小于 0' }],
    [2.5, 1.1, 1, { change: 110 }],
    [2.5, 2.5, -1, { change: -250 }],
    [2.5, 0, 1, { error: '变动余额不能为零' }],
    [2.5, undefined, 1, { error: '变动余额不能为零' }],
    // The change is checked before the result.
    [0, 0, -1, { error: '变动余额不能为零' }],
  ])('%s %s×%s → %o', (current, change, direction, result) => {
    expect(checkBalanceChange(current, change, direction)).toEqual(result)
  })
})
