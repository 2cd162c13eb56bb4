import { describe, expect, it } from 'vitest'

import { errorCorrectionLevelOf, logoOf } from '..'

const chars = (count: number) => 'x'.repeat(count)

describe('errorCorrectionLevelOf', () => {
  it.each([
    [chars(1), 'canvas', undefined, 'H'],
    [chars(16), 'canvas', undefined, 'H'],
    [chars(17), 'canvas', undefined, 'Q'],
    [chars(20), 'canvas', undefined, 'Q'],
    [chars(36), 'canvas', undefined, 'Q'],
    [chars(37), 'canvas', undefined, 'M'],
    [chars(300), 'canvas', undefined, 'M'],
    [chars(300), 'img', undefined, 'H'],
    [chars(20), 'img', undefined, 'H'],
    [chars(300), 'canvas', 'L', 'L'],
    [chars(5), 'img', 'Q', 'Q'],
  ] as const)('%s… (%s, asked %s) → %s', (text, tag, requested, level) => {
    expect(errorCorrectionLevelOf(text, tag, requested)).toBe(level)
  })

  it('counts the characters of every segment of a list', () => {
    const segments = [
      { data: 'ABCDEFGHIJ', mode: 'alphanumeric' as const },
      { data: new Uint8Array(10), mode: 'byte' as const },
    ]
    expect(errorCorrectionLevelOf(segments, 'canvas')).toBe('Q')
  })
})

describe('logoOf', () => {
  it('gives an address the default frame', () => {
    expect(logoOf('/logo.png')).toEqual({
      src: '/logo.png',
      logoSize: 0.15,
      bgColor: '#ffffff',
      borderSize: 0.05,
      crossOrigin: 'anonymous',
      borderRadius: 8,
      logoRadius: 0,
    })
  })

  it('keeps given fields and drops an empty logo', () => {
    expect(logoOf({ src: '/a.png', logoSize: 0.3 })?.logoSize).toBe(0.3)
    expect(logoOf('')).toBeNull()
    expect(logoOf({ src: '' })).toBeNull()
  })
})
