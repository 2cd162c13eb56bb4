import { describe, expect, it } from 'vitest'

import { singleChoice } from '../deptChoice'

describe('department picker holding one department', () => {
  it.each<[string, number[], number, number[]]>([
    ['one checked stays', [103], 103, [103]],
    ['the one just checked wins', [101, 104], 101, [101]],
    ['else the last checked', [101, 104], 999, [104]],
  ])('%s', (_, keys, clicked, kept) => {
    expect(singleChoice(keys, clicked)).toEqual(kept)
  })
})
