import { describe, expect, it } from 'vitest'

import { shortcutRange } from '@/components/ShortcutDateRangePicker/src/shortcutRange'

import { widenOneDay } from '../times'
import { sortingFieldsOf } from '../product/rankSorting'

describe('widenOneDay', () => {
  it.each<[[string, string], [string, string]]>([
    // yesterday alone asks from the day before yesterday
    [['2026-03-09 00:00:00', '2026-03-09 23:59:59'], ['2026-03-08 00:00:00', '2026-03-09 23:59:59']],
    // across a month's end
    [['2026-03-01 00:00:00', '2026-03-01 23:59:59'], ['2026-02-28 00:00:00', '2026-03-01 23:59:59']],
    // a longer range is sent as picked
    [['2026-03-03 00:00:00', '2026-03-09 23:59:59'], ['2026-03-03 00:00:00', '2026-03-09 23:59:59']],
  ])('%j → %j', (picked, sent) => {
    expect(widenOneDay(picked)).toEqual(sent)
  })
})

describe('shortcutRange', () => {
  const now = new Date(2026, 2, 10, 15, 20, 0)
  it.each<[number, [string, string]]>([
    [1, ['2026-03-09 00:00:00', '2026-03-09 23:59:59']],
    [7, ['2026-03-03 00:00:00', '2026-03-09 23:59:59']],
    [30, ['2026-02-08 00:00:00', '2026-03-09 23:59:59']],
  ])('the last %i days end yesterday', (days, range) => {
    expect(shortcutRange(days, now)).toEqual(range)
  })
})

describe('sortingFieldsOf', () => {
  it.each([
    [{ prop: 'browseCount', order: 'ascending' as const }, [{ field: 'browseCount', order: 'asc' }]],
    [{ prop: 'orderPayPrice', order: 'descending' as const }, [{ field: 'orderPayPrice', order: 'desc' }]],
    [{ prop: 'orderPayPrice', order: null }, [{ field: 'orderPayPrice', order: 'desc' }]],
    [{ prop: null, order: null }, []],
  ])('%j', (sort, fields) => {
    expect(sortingFieldsOf(sort)).toEqual(fields)
  })
})
