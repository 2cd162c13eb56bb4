import { describe, expect, it } from 'vitest'

import { easeOutExpo, formatCount } from '..'

const plain = { decimals: 0, decimal: '.', separator: ',', prefix: '', suffix: '' }

describe('formatCount', () => {
  it.each([
    [2021, plain, '2,021'],
    [1234567.891, { ...plain, decimals: 2 }, '1,234,567.89'],
    [-9876543, plain, '-9,876,543'],
    [1234.5, { ...plain, decimals: 1, decimal: ',', separator: '.' }, '1.234,5'],
    [1234, { ...plain, separator: '' }, '1234'],
    [99, { ...plain, prefix: '¥', suffix: ' 元' }, '¥99 元'],
    [0, plain, '0'],
  ])('%d → %s', (value, format, text) => {
    expect(formatCount(value, format)).toBe(text)
  })
})

describe('easeOutExpo', () => {
  it.each([
    [0, 0],
    [3000, 2021],
  ])('at %d ms gives %d', (t, value) => {
    expect(easeOutExpo(t, 0, 2021, 3000)).toBeCloseTo(value, 0)
  })
})
