import { describe, expect, it } from 'vitest'

import { headerState, isChecked, toggled, withPage } from '../pickState'
import { canAdd, idsOfValue, needsReload, valueOfShown } from '../showcase'

const spu = (id: number) => ({ id })

describe('the product picker keeps checked products across pages', () => {
  it.each([
    ['none of the page', [spu(9)], { all: false, some: false }],
    ['some of the page', [spu(1), spu(9)], { all: false, some: true }],
    ['the whole page', [spu(1), spu(2)], { all: true, some: false }],
  ])('the header box with %s checked', (_case, checked, expected) => {
    expect(headerState(checked, [spu(1), spu(2)])).toEqual(expected)
  })

  it('an empty page leaves the header box unchecked', () => {
    expect(headerState([spu(1)], [])).toEqual({ all: false, some: false })
  })

  it('checks a row once and unchecks it by id', () => {
    const once = toggled(toggled([spu(1)], spu(2), true), spu(2), true)
    expect(once.map((s) => s.id)).toEqual([1, 2])
    expect(toggled(once, { id: 1 }, false).map((s) => s.id)).toEqual([2])
    expect(isChecked(once, { id: 2 })).toBe(true)
  })

  it('the header box changes only the rows of its page', () => {
    const checked = [spu(7)]
    expect(withPage(checked, [spu(1), spu(2)], true).map((s) => s.id)).toEqual([7, 1, 2])
    expect(withPage([spu(7), spu(1), spu(2)], [spu(1), spu(2)], false).map((s) => s.id)).toEqual([7])
  })
})

describe('the product showcase field', () => {
  it.each([
    [undefined, []],
    [null, []],
    [0, []],
    [5, [5]],
    [[3, 4], [3, 4]],
    [[], []],
  ])('takes %j as the ids %j', (value, ids) => {
    expect(idsOfValue(value)).toEqual(ids)
  })

  it.each([
    ['limit 1, nothing shown: 0, not an empty list', [], 1, 0],
    ['limit 1, one product: its id', [spu(4)], 1, 4],
    ['no limit: the list of ids', [spu(4), spu(6)], undefined, [4, 6]],
    ['no limit, nothing shown: an empty list', [], undefined, []],
  ])('emits for %s', (_case, shown, limit, expected) => {
    expect(valueOfShown(shown, limit)).toEqual(expected)
  })

  it.each([
    ['nothing shown yet', [], [1], true],
    ['a shown product no longer chosen', [spu(1), spu(2)], [1], true],
    ['the shown products still chosen', [spu(1)], [1, 2], false],
  ])('reads the products again with %s: %s', (_case, shown, ids, expected) => {
    expect(needsReload(shown, ids)).toBe(expected)
  })

  it.each([
    [0, 1, false, true],
    [1, 1, false, false],
    [3, undefined, false, true],
    [0, undefined, true, false],
  ])('with %i shown, limit %s, disabled %s the add tile shows: %s', (count, limit, disabled, expected) => {
    expect(canAdd(count, limit, disabled)).toBe(expected)
  })
})
