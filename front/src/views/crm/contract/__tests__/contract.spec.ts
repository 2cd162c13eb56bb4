import { describe, expect, it } from 'vitest'

import { isDraft, unreceivedText } from '../contract'

describe('the contract list cells', () => {
  it.each([
    [1000, 300, '700.00'],
    [1000.1, 300.2, '699.90'],
    [1000.1, undefined, '1000.10'],
    [49120, 49120, '0.00'],
  ])('"未回款金额（元）" of %s with %s received is %s', (totalPrice, totalReceivablePrice, text) => {
    expect(unreceivedText({ totalPrice, totalReceivablePrice })).toBe(text)
  })

  it.each([
    [undefined, true],
    [0, true],
    [10, false],
    [20, false],
    [30, false],
    [40, false],
  ])('a contract at status %s is a draft: %s', (auditStatus, draft) => {
    expect(isDraft({ auditStatus })).toBe(draft)
  })
})
