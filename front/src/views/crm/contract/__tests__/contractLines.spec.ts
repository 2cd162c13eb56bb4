import { describe, expect, it } from 'vitest'

import { discountedTotals } from '@/utils/money'

import { linesFromBusiness } from '../contractLines'

describe('linesFromBusiness', () => {
  it('takes the lines at the opportunity prices as new lines', () => {
    const lines = linesFromBusiness([
      { id: 11, productId: 1, productName: 'Java', productNo: 'KC-1', productUnit: 4, productPrice: 180, businessPrice: 170, count: 64, totalPrice: 10880 },
      { id: 12, productId: 2, productName: 'Python', productNo: 'KC-2', productUnit: 4, productPrice: 160, businessPrice: 11.3, count: 3, totalPrice: 33.9 },
    ])
    expect(lines).toEqual([
      { productId: 1, productName: 'Java', productNo: 'KC-1', productUnit: 4, productPrice: 180, contractPrice: 170, count: 64, totalPrice: 10880 },
      { productId: 2, productName: 'Python', productNo: 'KC-2', productUnit: 4, productPrice: 160, contractPrice: 11.3, count: 3, totalPrice: 33.9 },
    ])
    expect(lines.every((line) => !('id' in line) && !('businessPrice' in line))).toBe(true)
  })

  it('leaves a line total empty while price or count is', () => {
    expect(linesFromBusiness([{ productId: 1, businessPrice: undefined, count: 2 }])[0]?.totalPrice).toBeUndefined()
  })
})

// The contract totals: the lines to the fen, the discount taken off to the fen.
describe('contract totals', () => {
  it.each([
    // [lines as price × count, discount %, product total, after discount]
    [[[100, 2], [50.5, 1]], 10, 250.5, 225.45],
    [[[11.3, 3], [11.3, 3], [11.3, 3]], 0, 101.7, 101.7],
    [[[0.1, 3], [0.2, 1]], undefined, 0.5, 0.5],
    [[[1000.1, 1]], 33.33, 1000.1, 666.77],
    [[], 10, 0, 0],
  ] as Array<[Array<[number, number]>, number | undefined, number, number]>)('%j with %s%% off', (lines, discount, product, total) => {
    const contractLines = linesFromBusiness(lines.map(([businessPrice, count]) => ({ businessPrice, count })))
    const totals = discountedTotals(contractLines.map((line) => line.totalPrice), discount)
    expect([totals.totalProductPrice, totals.totalPrice]).toEqual([product, total])
  })
})
