import { describe, expect, it } from 'vitest'

import { articleButtons, canAddArticle, moveArticle, newArticle, removeArticle } from '../draft/newsArticles'

describe('news form articles', () => {
  it('a new article has every field empty', () => {
    expect(Object.values(newArticle()).every((value) => value === '')).toBe(true)
  })

  it.each([
    ['a lone article has no buttons', 0, 1, true, { down: false, up: false, remove: false }],
    ['the first of several moves down and is deleted when creating', 0, 3, true, { down: true, up: false, remove: true }],
    ['a middle one moves both ways', 1, 3, true, { down: true, up: true, remove: true }],
    ['the last one does not move down', 2, 3, true, { down: false, up: true, remove: true }],
    ['nothing is deleted when editing', 1, 3, false, { down: true, up: true, remove: false }],
  ])('%s', (_name, index, count, creating, buttons) => {
    expect(articleButtons(index, count, creating)).toEqual(buttons)
  })

  it.each([
    ['seven articles may get an eighth', 7, true, true],
    ['eight articles may get no ninth', 8, true, false],
    ['editing adds none', 2, false, false],
  ])('%s', (_name, count, creating, allowed) => {
    expect(canAddArticle(count, creating)).toBe(allowed)
  })

  it.each([
    ['down', ['a', 'b', 'c'], 0, 1 as const, ['b', 'a', 'c'], 1],
    ['up', ['a', 'b', 'c'], 2, -1 as const, ['a', 'c', 'b'], 1],
    ['up from the first does nothing', ['a', 'b'], 0, -1 as const, ['a', 'b'], 0],
  ])('moving %s swaps with the neighbour and selects the moved one', (_name, list, index, step, after, selected) => {
    const copy = [...list]
    expect(moveArticle(copy, index, step)).toBe(selected)
    expect(copy).toEqual(after)
  })

  it.each([
    ['the second of three while the third is selected keeps the third', 1, 2, ['a', 'c'], 1],
    ['the selected one selects the first', 1, 1, ['a', 'c'], 0],
    ['one behind the selection keeps it', 2, 0, ['a', 'b'], 0],
  ])('removing %s', (_name, index, selected, after, next) => {
    const list = ['a', 'b', 'c']
    expect(removeArticle(list, index, selected)).toBe(next)
    expect(list).toEqual(after)
  })
})
