import { describe, expect, it } from 'vitest'

import { getLast7Days } from '@/utils/formatTime'

import { axisDays, placeByRefDate, rangeTooLong, wholeDays } from '../statistics/statistics'

describe('statistics range', () => {
  it.each([
    ['the 1st to the 8th is refused', ['2024-03-01 00:00:00', '2024-03-08 23:59:59'], true],
    ['the 1st to the 7th is accepted', ['2024-03-01 00:00:00', '2024-03-07 23:59:59'], false],
    ['one day is accepted', ['2024-03-01 00:00:00', '2024-03-01 23:59:59'], false],
    ['across a month end', ['2024-02-26 00:00:00', '2024-03-04 23:59:59'], true],
  ] as const)('%s', (_name, range, refused) => {
    expect(rangeTooLong(range)).toBe(refused)
  })

  it('the default range, seven days ago to yesterday, is accepted and gives seven days', () => {
    const range = getLast7Days(new Date(2024, 2, 10, 15, 30))
    expect(range).toEqual(['2024-03-03 00:00:00', '2024-03-09 23:59:59'])
    expect(rangeTooLong(range)).toBe(false)
    expect(axisDays(range)).toHaveLength(7)
  })

  it('typed days are sent as whole days', () => {
    expect(wholeDays(['2024-03-01 00:00:00', '2024-03-07 00:00:00'])).toEqual(['2024-03-01 00:00:00', '2024-03-07 23:59:59'])
  })

  it('the axis is every day from the start day to the end day', () => {
    expect(axisDays(['2024-02-27 00:00:00', '2024-03-02 23:59:59'])).toEqual([
      '2024-02-27', '2024-02-28', '2024-02-29', '2024-03-01', '2024-03-02',
    ])
  })

  it('rows go to the day of their refDate; missing days stay 0, days off the axis are dropped', () => {
    const axis = axisDays(['2024-03-01 00:00:00', '2024-03-03 23:59:59'])
    const rows = [
      { refDate: new Date(2024, 2, 3).getTime(), newUser: 5 },
      { refDate: '2024-03-01', newUser: 2 },
      { refDate: '2024-03-09', newUser: 9 },
    ]
    expect(placeByRefDate(axis, rows, (row) => row.newUser)).toEqual([2, 0, 5])
  })
})
