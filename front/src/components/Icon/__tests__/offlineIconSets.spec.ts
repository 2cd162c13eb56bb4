import { describe, expect, it } from 'vitest'

import { namesInSource } from '../../../../scripts/offlineIconSets'
import { subsetOf } from '../src/iconSetSubset'

describe('namesInSource', () => {
  it('finds "<prefix>:<name>" names of one set only', () => {
    const sources = [
      `<Icon icon="mdi:account-group" /> <Icon icon="mdi-light:home" />`,
      `const a = 'mdi:calendar-time'; const b = "ep:search"; // xmdi:not-this`,
    ]
    expect([...namesInSource(sources, 'mdi')].sort()).toEqual(['account-group', 'calendar-time'])
    expect([...namesInSource(sources, 'mdi-light')]).toEqual(['home'])
  })
})

describe('subsetOf', () => {
  const set = {
    prefix: 'demo',
    width: 24,
    icons: { a: { body: '<path d="A"/>' }, b: { body: '<path d="B"/>' } },
    aliases: { 'a-alias': { parent: 'a' }, 'alias-of-alias': { parent: 'a-alias' }, broken: { parent: 'gone' } },
  }

  it.each([
    [['a'], ['a'], [], []],
    [['alias-of-alias'], ['a'], ['a-alias', 'alias-of-alias'], []],
    [['b', 'missing', 'broken'], ['b'], [], ['missing', 'broken']],
  ])('%j keeps icons %j, aliases %j, not found %j', (names, icons, aliases, notFound) => {
    const subset = subsetOf(set, names)
    expect(Object.keys(subset.icons).sort()).toEqual(icons)
    expect(Object.keys(subset.aliases ?? {}).sort()).toEqual(aliases)
    expect(subset.not_found ?? []).toEqual(notFound)
    expect(subset.width).toBe(24)
  })
})
