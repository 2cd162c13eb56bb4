import { describe, expect, it } from 'vitest'

import { growthRate, percentRate, sharesOf, unreceivedAmount } from '../figures'

describe('CRM statistics figures', () => {
  it.each([
    ['deals of created customers', 3, 8, 37.5],
    ['nothing created converts nothing', 2, 0, 0],
    ['an absent divisor counts as nothing', 1, undefined, 0],
    ['received of contract amount', 300.2, 1000.1, 30.02],
    ['no contract amount completes nothing', 0, 0, 0],
    ['two decimals', 1, 3, 33.33],
    ['text from the server', '5', '4', 125],
  ])('percentRate: %s', (_case, part, whole, expected) => {
    expect(percentRate(part, whole)).toBe(expected)
  })

  it.each([
    ['10 against 8', 10, 8, 25],
    ['a fall', 6, 8, -25],
    ['two decimals', 1, 3, -66.67],
    ['nothing the month before', 5, 0, 'NULL'],
    ['no figure the month before', 5, undefined, 'NULL'],
    ['nothing now either', 0, 0, 'NULL'],
  ])('growthRate: %s', (_case, current, previous, expected) => {
    expect(growthRate(current, previous)).toBe(expected)
  })

  it.each([
    ['shares of the sum', [1, 1, 2], [25, 25, 50]],
    ['thirds to two decimals', [1, 1, 1], [33.33, 33.33, 33.33]],
    ['a row without count', [0, 4], [0, 100]],
    ['no counts at all', [0, 0], [0, 0]],
  ])('sharesOf: %s', (_case, counts, expected) => {
    expect(sharesOf(counts, (count) => count)).toEqual(expected)
  })

  it.each([
    [1000, 300, 700],
    [1000.1, 300.2, 699.9],
    [860.35, undefined, 860.35],
    [0, 0, 0],
  ])('unreceivedAmount(%s, %s) = %s', (contract, received, expected) => {
    expect(unreceivedAmount(contract, received)).toBe(expected)
  })
})
