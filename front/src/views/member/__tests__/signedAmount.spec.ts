import { describe, expect, it } from 'vitest'

import { signedAmount } from '../signedAmount'

describe('signedAmount', () => {
  it.each([
    [20, ' +20'],
    [-20, '-20'],
    [0, '0'],
  ])('%s → %j', (value, text) => {
    expect(signedAmount(value)).toBe(text)
  })
})
