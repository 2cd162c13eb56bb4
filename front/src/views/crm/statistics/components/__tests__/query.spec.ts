import { describe, expect, it } from 'vitest'

import { defaultQuery, defaultTimes, yearTimes } from '../query'

describe('CRM statistics query', () => {
  it.each([
    ['a morning', new Date(2026, 2, 15, 9, 30), ['2026-03-08 00:00:00', '2026-03-14 23:59:59']],
    ['just after midnight, across a month', new Date(2026, 2, 3, 0, 0, 5), ['2026-02-24 00:00:00', '2026-03-02 23:59:59']],
    ['across a year', new Date(2027, 0, 2, 23, 59), ['2026-12-26 00:00:00', '2027-01-01 23:59:59']],
  ])('defaultTimes on %s: seven days ago to the end of yesterday', (_case, now, expected) => {
    expect(defaultTimes(now)).toEqual(expected)
  })

  it('a year runs from 1 January to the last second of 31 December', () => {
    expect(yearTimes(2024)).toEqual(['2024-01-01 00:00:00', '2024-12-31 23:59:59'])
  })

  it('a fresh query takes the department, weeks where asked, and no person', () => {
    const now = new Date(2026, 2, 15, 9)
    expect(defaultQuery(103, { interval: true }, now)).toEqual({ times: ['2026-03-08 00:00:00', '2026-03-14 23:59:59'], interval: 2, deptId: 103, userId: undefined })
    expect(defaultQuery(undefined, { year: true }, now)).toEqual({ times: ['2026-01-01 00:00:00', '2026-12-31 23:59:59'], deptId: undefined, userId: undefined })
  })
})
