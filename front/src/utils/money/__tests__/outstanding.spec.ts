import { describe, expect, it } from 'vitest'

import { moneyText, outstandingMoney } from '../index'

describe('outstandingMoney', () => {
  it.each([
    [1000, 300, 700, '700.00'],
    [1000.1, 300.2, 699.9, '699.90'],
    ['1000.10', '300.20', 699.9, '699.90'],
    [1000, undefined, 1000, '1000.00'],
    [1000, null, 1000, '1000.00'],
    [500, 400, 100, '100.00'],
    [0.3, 0.1, 0.2, '0.20'],
    [undefined, undefined, 0, '0.00'],
  ])('%s less %s received leaves %s', (total, received, left, text) => {
    expect(outstandingMoney(total, received)).toBe(left)
    expect(moneyText(outstandingMoney(total, received))).toBe(text)
  })
})
