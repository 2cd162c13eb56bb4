import { describe, expect, it } from 'vitest'

import { erpPriceMultiply } from '@/utils'
import { lineTotal, toFen } from '@/utils/money'

import { priceProduct, rowAmounts } from '../amounts'

// Price × count of ERP rows and the kit's price columns: exact to the fen where binary floats are not.
describe('price × count', () => {
  it.each([
    // price, count, fen, what plain float arithmetic gives
    [1.1, 3, 330, 3.3000000000000003],
    [10.7, 3, 3210, 32.099999999999994],
    [4.35, 100, 43500, 434.99999999999994],
    [0.07, 100, 700, 7.000000000000001],
    [19.99, 3, 5997, 59.97],
    // halves round away from zero, on the digits as written
    [1.005, 1, 101, 1.005],
    [1.15, 0.5, 58, 0.575],
    [-2.01, 0.5, -101, -1.005],
    // quantities carry three decimals
    [12.34, 0.125, 154, 1.5425],
    [8.88, 1.005, 892, 8.9244],
    ['10.70', '3', 3210, 32.099999999999994],
  ])('%s × %s is %s fen', (price, count, fen, float) => {
    expect(Number(price) * Number(count)).toBe(float)
    for (const multiply of [erpPriceMultiply, priceProduct, lineTotal]) {
      const yuan = multiply(price, count)
      expect(toFen(yuan)).toBe(fen)
      expect(yuan).toBe(fen / 100)
    }
    expect(rowAmounts({ productPrice: price, count }).totalProductPrice).toBe(fen / 100)
  })

  it.each([
    [undefined, 3],
    [2.5, null],
    ['', 1],
    [2.5, 'abc'],
  ])('%s × %s has no amount', (price, count) => {
    expect(erpPriceMultiply(price, count)).toBeUndefined()
    expect(priceProduct(price, count)).toBeUndefined()
  })
})
