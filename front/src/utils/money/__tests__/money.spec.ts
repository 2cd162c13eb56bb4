import { describe, expect, it } from 'vitest'

import { discountedTotals, lineTotal, moneyText, roundMoney, sumMoney } from '../index'

describe('lineTotal', () => {
  it.each([
    [100, 2, 200],
    [50.5, 1, 50.5],
    [11.3, 3, 33.9],
    ['10.70', 3, 32.1],
    [0.125, 1, 0.13],
    [-0.125, 1, -0.13],
    [19.99, 0, 0],
  ])('%s × %s = %s', (price, count, total) => {
    expect(lineTotal(price, count)).toBe(total)
  })

  it.each([
    [undefined, 2],
    [null, 2],
    ['', 2],
    [100, undefined],
    [100, ''],
  ])('an empty price or count (%s × %s) gives an empty total', (price, count) => {
    expect(lineTotal(price, count)).toBeUndefined()
  })
})

describe('discountedTotals', () => {
  it.each([
    { lines: [200, 50.5], percent: 10, expected: { totalProductPrice: 250.5, discountPrice: 25.05, totalPrice: 225.45 } },
    { lines: [33.9, 33.9, 33.9], percent: 5, expected: { totalProductPrice: 101.7, discountPrice: 5.09, totalPrice: 96.61 } },
    { lines: [33.9, 33.9, 33.9], percent: undefined, expected: { totalProductPrice: 101.7, discountPrice: 0, totalPrice: 101.7 } },
    { lines: [33.9, 33.9, 33.9], percent: '', expected: { totalProductPrice: 101.7, discountPrice: 0, totalPrice: 101.7 } },
    { lines: [33.9, undefined], percent: 0, expected: { totalProductPrice: 33.9, discountPrice: 0, totalPrice: 33.9 } },
    { lines: [], percent: 10, expected: { totalProductPrice: 0, discountPrice: 0, totalPrice: 0 } },
    { lines: [0.1, 0.2], percent: 12.5, expected: { totalProductPrice: 0.3, discountPrice: 0.04, totalPrice: 0.26 } },
  ])('lines $lines at $percent %', ({ lines, percent, expected }) => {
    expect(discountedTotals(lines, percent)).toEqual(expected)
  })

  it('three lines of 11.30 × 3 at 5 % show 101.70, 5.09 and 96.61', () => {
    const totals = discountedTotals([1, 2, 3].map(() => lineTotal(11.3, 3)), 5)
    expect([totals.totalProductPrice, totals.discountPrice, totals.totalPrice].map(moneyText)).toEqual(['101.70', '5.09', '96.61'])
  })
})

describe('text and rounding', () => {
  it.each([
    [250.5, '250.50'],
    [96.61, '96.61'],
    [0, '0.00'],
    [1.005, '1.01'],
    [undefined, ''],
    ['', ''],
  ])('%s shows as "%s"', (value, text) => {
    expect(moneyText(value)).toBe(text)
  })

  it.each([
    [2.675, 2.68],
    [-2.675, -2.68],
    [undefined, undefined],
  ])('%s rounds to %s', (value, rounded) => {
    expect(roundMoney(value)).toBe(rounded)
  })

  it('sums to the fen', () => {
    expect(sumMoney([0.1, 0.2, '0.3', undefined])).toBe(0.6)
  })
})
