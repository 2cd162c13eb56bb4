import { describe, expect, it } from 'vitest'

import { linksRecords, mergeById } from '../followUp'

describe('mergeById', () => {
  it.each([
    { listed: [], added: [{ id: 1 }, { id: 2 }], ids: [1, 2] },
    { listed: [{ id: 1 }], added: [{ id: 1 }], ids: [1] },
    { listed: [{ id: 1 }], added: [{ id: 2 }, { id: 1 }, { id: 2 }], ids: [1, 2] },
    { listed: [{ id: 3 }, { id: 1 }], added: [], ids: [3, 1] },
  ])('$listed + $added lists $ids', ({ listed, added, ids }) => {
    expect(mergeById(listed, added).map((row) => row.id)).toEqual(ids)
  })

  it('keeps the rows already listed as they are', () => {
    const first = { id: 1, name: '周建国' }
    expect(mergeById([first], [{ id: 1, name: '另一个' }])[0]).toBe(first)
  })
})

describe('linksRecords', () => {
  it.each([
    [1, false],
    [2, true],
    [3, false],
    [4, false],
    [5, false],
  ])('kind %s links contacts and opportunities: %s', (bizType, links) => {
    expect(linksRecords(bizType)).toBe(links)
  })
})
