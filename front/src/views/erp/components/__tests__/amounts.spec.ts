import { describe, expect, it } from 'vitest'

import { erpPriceMultiply } from '@/utils'
import { roundTo } from '@/utils/decimal'

import {
  documentAmounts,
  outstandingText,
  remainingCount,
  rowAmounts,
  rowsFromOrder,
  settlementRow,
  settlementTotals,
  stockCheckDifference,
  sumCounts,
} from '../amounts'

describe('row amounts', () => {
  it.each([
    [{ productPrice: 10, count: 3, taxPercent: 13 }, { totalProductPrice: 30, taxPrice: 3.9, totalPrice: 33.9 }],
    [{ productPrice: 10.7, count: 1, taxPercent: 5 }, { totalProductPrice: 10.7, taxPrice: 0.54, totalPrice: 11.24 }],
    [{ productPrice: 2.01, count: 0.5, taxPercent: undefined }, { totalProductPrice: 1.01, taxPrice: undefined, totalPrice: 1.01 }],
    [{ productPrice: 10, count: 2, taxPercent: '' }, { totalProductPrice: 20, taxPrice: undefined, totalPrice: 20 }],
    [{ productPrice: 10, count: 2, taxPercent: 0 }, { totalProductPrice: 20, taxPrice: 0, totalPrice: 20 }],
    [{ productPrice: undefined, count: 2, taxPercent: 13 }, { totalProductPrice: undefined, taxPrice: undefined, totalPrice: undefined }],
    [{ productPrice: null, count: 1, taxPercent: null }, { totalProductPrice: undefined, taxPrice: undefined, totalPrice: undefined }],
  ])('%j gives %j', (row, amounts) => {
    expect(rowAmounts(row)).toEqual(amounts)
  })

  it('rounds halves away from zero in the kit product too', () => {
    expect(erpPriceMultiply(2.01, 0.5)).toBe(1.01)
    expect(erpPriceMultiply(-2.01, 0.5)).toBe(-1.01)
    expect(erpPriceMultiply(1.005, 1)).toBe(1.01)
    expect(roundTo(1.0049, 2)).toBe(1)
  })
})

describe('document amounts', () => {
  it.each([
    // three rows of 10.70 at 5 %: no float drift in S, the discount or the total
    [{ rowTotals: [10.7, 10.7, 10.7], discountPercent: 5, withOtherPrice: false }, { sum: 32.1, discountPrice: 1.61, afterDiscount: 30.49, totalPrice: 30.49 }],
    [{ rowTotals: [100], discountPercent: 5, withOtherPrice: false }, { sum: 100, discountPrice: 5, afterDiscount: 95, totalPrice: 95 }],
    [{ rowTotals: [100], discountPercent: 5, otherPrice: 8, withOtherPrice: true }, { sum: 100, discountPrice: 5, afterDiscount: 95, totalPrice: 103 }],
    [{ rowTotals: [12.5], discountPercent: 0, withOtherPrice: true }, { sum: 12.5, discountPrice: 0, afterDiscount: 12.5, totalPrice: 12.5 }],
    [{ rowTotals: [12.5, undefined], discountPercent: '', otherPrice: '', withOtherPrice: true }, { sum: 12.5, discountPrice: 0, afterDiscount: 12.5, totalPrice: 12.5 }],
    [{ rowTotals: [0.1, 0.2], discountPercent: null, otherPrice: 3, withOtherPrice: false }, { sum: 0.3, discountPrice: 0, afterDiscount: 0.3, totalPrice: 0.3 }],
  ])('%j gives %j', (input, amounts) => {
    expect(documentAmounts(input)).toEqual(amounts)
  })
})

describe('quantities', () => {
  it.each([
    [8, 10, -2],
    [8.1, 10, -1.9],
    [10, 10, 0],
    [undefined, 10, undefined],
    [3, '', undefined],
  ])('stock check actual %j against %j gives %j', (actual, book, difference) => {
    expect(stockCheckDifference(actual, book)).toBe(difference)
  })

  it('sums quantities to the thousandth', () => {
    expect(sumCounts([0.1, 0.2, undefined, '1.001'])).toBe(1.301)
  })

  it.each([
    ['purchaseIn', { totalCount: 10, inCount: 4 }, 6],
    ['purchaseIn', { totalCount: 1.1, inCount: 0.2 }, 0.9],
    ['purchaseIn', { count: 10, inCount: 10 }, 0],
    ['saleOut', { totalCount: 5, outCount: 1.5 }, 3.5],
    ['purchaseReturn', { totalCount: 10, inCount: 6, returnCount: 2 }, 4],
    ['saleReturn', { totalCount: 10, outCount: 3, returnCount: undefined }, 3],
  ] as const)('%s of %j leaves %j', (kind, row, left) => {
    expect(remainingCount(kind, row)).toBe(left)
  })

  it('takes an order row linked by its id, without id, and drops rows with nothing left', () => {
    const rows = rowsFromOrder('purchaseIn', [
      { id: 7, count: 10, inCount: 4, productId: 1 },
      { id: 8, count: 3, inCount: 3, productId: 2 },
    ])
    expect(rows).toEqual([{ id: undefined, orderItemId: 7, totalCount: 10, count: 6, inCount: 4, productId: 1 }])
  })
})

describe('settlements', () => {
  it.each([
    ['purchaseIn', { id: 1, no: 'CGRK1', totalPrice: 100, paymentPrice: 20 }, { bizType: 11, totalPrice: 100, settledPrice: 20, nowPrice: 80 }],
    ['purchaseIn', { id: 1, no: 'CGRK1', totalPrice: 100.1, paymentPrice: 20.2 }, { bizType: 11, totalPrice: 100.1, settledPrice: 20.2, nowPrice: 79.9 }],
    ['purchaseReturn', { id: 2, no: 'CGTH1', totalPrice: 30, refundPrice: undefined }, { bizType: 12, totalPrice: -30, settledPrice: 0, nowPrice: -30 }],
    ['saleOut', { id: 3, no: 'XSCK1', totalPrice: 50, receiptPrice: 50 }, { bizType: 21, totalPrice: 50, settledPrice: 50, nowPrice: 0 }],
    ['saleReturn', { id: 4, no: 'XSTH1', totalPrice: 12.5, refundPrice: 2.5 }, { bizType: 22, totalPrice: -12.5, settledPrice: -2.5, nowPrice: -10 }],
  ] as const)('%s %j', (kind, doc, row) => {
    expect(settlementRow(kind, doc)).toMatchObject({ bizId: doc.id, bizNo: doc.no, ...row })
  })

  it('totals a payment of a purchase-in and a return, and the discount', () => {
    const rows = [
      settlementRow('purchaseIn', { id: 1, no: 'a', totalPrice: 100, paymentPrice: 20 }),
      settlementRow('purchaseReturn', { id: 2, no: 'b', totalPrice: 30 }),
    ]
    expect(settlementTotals(rows.map((row) => row.nowPrice), 5)).toEqual({ totalPrice: 50, netPrice: 45 })
    expect(settlementTotals([], undefined)).toEqual({ totalPrice: 0, netPrice: 0 })
  })

  it.each([
    [100, 100, '0'],
    [100, 20, '80.00'],
    [100.1, 20.2, '79.90'],
    [30, undefined, '30.00'],
  ])('outstanding of %j with %j settled is %j', (total, settled, text) => {
    expect(outstandingText(total, settled)).toBe(text)
  })
})
