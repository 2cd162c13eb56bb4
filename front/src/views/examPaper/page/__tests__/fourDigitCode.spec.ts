import { describe, expect, it } from 'vitest'

import { generateRandomCode } from '../fourDigitCode'

describe('generateRandomCode', () => {
  it.each([
    [0, '1000'],
    [0.5, '5500'],
    [0.99999999, '9999'],
  ])('draw %d gives %s', (draw, code) => {
    expect(generateRandomCode(() => draw)).toBe(code)
  })

  it('is always four digits', () => {
    for (let i = 0; i < 200; i++) expect(generateRandomCode()).toMatch(/^[1-9]\d{3}$/)
  })
})
