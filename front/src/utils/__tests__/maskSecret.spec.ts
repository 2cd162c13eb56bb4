import { describe, expect, it } from 'vitest'

import { maskSecret } from '../maskSecret'

describe('maskSecret', () => {
  it.each([
    ['sk-xh0123456789abcdef', 'sk-x****cdef'],
    ['123456789', '1234****6789'],
    ['12345678', '********'],
    ['abc', '***'],
    ['', ''],
    [null, ''],
    [undefined, ''],
  ])('masks %j as %j', (secret, shown) => {
    expect(maskSecret(secret)).toBe(shown)
  })

  it('never shows the middle of a key', () => {
    const secret = 'sk-0123456789SECRETabcdefghij'
    expect(maskSecret(secret)).not.toContain('SECRET')
  })
})
