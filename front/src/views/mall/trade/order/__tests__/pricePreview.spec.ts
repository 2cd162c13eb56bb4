import { describe, expect, it } from 'vitest'

import { adjustedPayPrice } from '../pricePreview'

describe('adjustedPayPrice', () => {
  it.each([
    // [pay price (fen), current adjustment (fen), typed adjustment (yuan), shown]
    [10000, 0, -2.5, '97.50元'],
    [9750, -250, -2.5, '97.50元'],
    [9750, -250, 0, '100.00元'],
    [9750, -250, undefined, '100.00元'],
    [10500, 500, 5, '105.00元'],
    [10000, 0, 0.1 + 0.2, '100.30元'],
    [10000, 0, 12.345, '112.35元'],
  ])('pay price %i with adjustment %i, typed %s → %s', (payPrice, current, typed, shown) => {
    expect(adjustedPayPrice(payPrice, current, typed)).toBe(shown)
  })
})
