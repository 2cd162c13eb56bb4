import { describe, expect, it } from 'vitest'

import { stageOptions, stageValueOf, statusUpdateOf } from '../stages'

describe('stage value ↔ statusId / endStatus', () => {
  it.each([
    [{ statusId: 3, endStatus: null }, 3],
    [{ statusId: 3, endStatus: 1 }, -1],
    [{ statusId: undefined, endStatus: 2 }, -2],
    [{ statusId: 7, endStatus: 3 }, -3],
    [{ statusId: null, endStatus: null }, undefined],
  ])('%o opens on %s', (business, value) => {
    expect(stageValueOf(business)).toBe(value)
  })

  it.each([
    [3, { id: 9, statusId: 3 }],
    [-1, { id: 9, endStatus: 1 }],
    [-2, { id: 9, endStatus: 2 }],
    [-3, { id: 9, endStatus: 3 }],
  ])('choosing %s sends %o', (value, body) => {
    expect(statusUpdateOf(9, value)).toEqual(body)
  })

  it('offers the group\'s stages, then 赢单, 输单 and 无效, each with its win rate', () => {
    expect(stageOptions([{ id: 4, name: '需求调研', percent: 30 }])).toEqual([
      { label: '需求调研(赢单率：30%)', value: 4 },
      { label: '赢单(赢单率：100%)', value: -1 },
      { label: '输单(赢单率：0%)', value: -2 },
      { label: '无效(赢单率：0%)', value: -3 },
    ])
  })
})
