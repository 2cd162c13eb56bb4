import { describe, expect, it } from 'vitest'

import { endsAfterStart, newBatch, WHOLE_MINUTES } from '../sessionRules'

describe('session batch', () => {
  it.each([
    [0, '00000'],
    [0.123456, '12345'],
    [0.999999, '99999'],
  ])('local 2024-03-05 14:07:09 with draw %d gives …%s', (draw, digits) => {
    const batch = newBatch(new Date(2024, 2, 5, 14, 7, 9), () => draw)
    expect(batch).toBe(`20240305140709${digits}`)
    expect(batch).toHaveLength(19)
  })
})

describe('session checks', () => {
  it.each([
    ['2024-03-05 08:00:00', '2024-03-05 10:00:00', true],
    ['2024-03-05 10:00:00', '2024-03-05 10:00:00', false],
    ['2024-03-05 10:00:00', '2024-03-05 08:00:00', false],
    ['', '2024-03-05 08:00:00', false],
  ])('%s → %s ends after the start: %s', (start, end, ok) => {
    expect(endsAfterStart(start, end)).toBe(ok)
  })

  it.each([
    ['0', true],
    ['15', true],
    ['abc', false],
    ['-5', false],
    ['1.5', false],
    ['', false],
  ])('minutes %j accepted: %s', (text, ok) => {
    expect(WHOLE_MINUTES.test(text)).toBe(ok)
  })
})
