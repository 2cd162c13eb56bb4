import { describe, expect, it } from 'vitest'

import { ICON_PAGE_SIZE, iconPage, splitIconValue } from '../src/iconPicker'

const names = Array.from({ length: 250 }, (_, index) => `icon-${String(index).padStart(3, '0')}`)

describe('splitIconValue', () => {
  it.each([
    ['ep:add-location', { prefix: 'ep:', name: 'add-location' }],
    ['fa:user', { prefix: 'fa:', name: 'user' }],
    ['fa-solid:yin-yang', { prefix: 'fa-solid:', name: 'yin-yang' }],
    ['svg-icon:a:b', { prefix: 'svg-icon:', name: 'a:b' }],
    ['no-colon', undefined],
    ['', undefined],
    [undefined, undefined],
  ])('%j → %j', (value, expected) => {
    expect(splitIconValue(value)).toEqual(expected)
  })
})

describe('iconPage', () => {
  it.each([
    ['first page, no filter', '', 1, ICON_PAGE_SIZE, 'icon-000', 'icon-095'],
    ['second page, no filter', '', 2, ICON_PAGE_SIZE, 'icon-096', 'icon-191'],
    ['last page holds the rest', '', 3, 250 - 2 * ICON_PAGE_SIZE, 'icon-192', 'icon-249'],
    ['past the end', '', 4, 0, undefined, undefined],
    ['a filter matching ten', 'icon-00', 1, 10, 'icon-000', 'icon-009'],
    ['a filter matching none', 'zzz', 1, 0, undefined, undefined],
    ['a filter matching fifty', '-2', 1, 50, 'icon-200', 'icon-249'],
    ['page 2 of a filter matching all', 'icon-', 2, ICON_PAGE_SIZE, 'icon-096', 'icon-191'],
  ])('%s', (_case, filter, page, count, first, last) => {
    const tiles = iconPage(names, filter, page)
    expect(tiles).toHaveLength(count)
    expect(tiles[0]).toBe(first)
    expect(tiles.at(-1)).toBe(last)
  })
})
