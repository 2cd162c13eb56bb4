import { describe, expect, it } from 'vitest'

import { decodedReturnUrl, returnPath } from '../returnAddress'

describe('the cashier return address', () => {
  it.each([
    ['/p?id=3', 'success', '/p?id=3&payResult=success'],
    ['/p', 'cancel', '/p?payResult=cancel'],
    ['/pay/demo/order?id=3', 'success', '/pay/demo/order?id=3&payResult=success'],
    ['//x', 'success', undefined],
    ['/\\x', 'success', undefined],
    ['https://x', 'success', undefined],
    ['http://evil.example/p', 'close', undefined],
    ['javascript:x', 'success', undefined],
    ['p', 'success', undefined],
    [undefined, 'success', undefined],
  ] as const)('%s with %s → %s', (returnUrl, result, expected) => {
    expect(returnPath(returnUrl, result)).toBe(expected)
  })

  it('decodes the query value and ignores a malformed one', () => {
    expect(decodedReturnUrl(encodeURIComponent('/pay/demo/order?id=3'))).toBe('/pay/demo/order?id=3')
    expect(decodedReturnUrl('%E0%A4%A')).toBeUndefined()
    expect(decodedReturnUrl(undefined)).toBeUndefined()
  })
})
