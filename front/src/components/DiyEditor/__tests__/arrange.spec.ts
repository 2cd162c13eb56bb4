import { describe, expect, it } from 'vitest'

import { copyComponentAt, defaultFramePart, deleteComponentAt, moveComponent, NO_INDEX } from '../arrange'
import { COMPONENT_CATALOGUE, copyComponent, type PlacedComponent } from '../catalogue'

function placed(...ids: string[]): PlacedComponent[] {
  return ids.map((id, index) => ({ ...copyComponent(COMPONENT_CATALOGUE[id]!), uid: 100 + index }))
}

const idsOf = (list: PlacedComponent[]) => list.map((component) => component.id)

describe('deleting a placed component', () => {
  it.each([
    // placed, deleted index → left, selected next
    [['SearchBar', 'Divider', 'TitleBar'], 0, ['Divider', 'TitleBar'], 0],
    [['SearchBar', 'Divider', 'TitleBar'], 1, ['SearchBar', 'TitleBar'], 1],
    [['SearchBar', 'Divider', 'TitleBar'], 2, ['SearchBar', 'Divider'], 1],
    [['SearchBar'], 0, [], NO_INDEX],
  ])('%j without %i leaves %j and selects %i', (ids, index, left, next) => {
    const list = placed(...ids)
    expect(deleteComponentAt(list, index)).toBe(next)
    expect(idsOf(list)).toEqual(left)
  })
})

describe('moving a placed component', () => {
  it.each([
    // index, direction → order, selected
    [1, -1, ['Divider', 'SearchBar', 'TitleBar'], 0],
    [1, 1, ['SearchBar', 'TitleBar', 'Divider'], 2],
    [0, -1, ['SearchBar', 'Divider', 'TitleBar'], 0],
    [2, 1, ['SearchBar', 'Divider', 'TitleBar'], 2],
  ] as const)('index %i by %i gives %j, still selected at %i', (index, direction, order, selected) => {
    const list = placed('SearchBar', 'Divider', 'TitleBar')
    expect(moveComponent(list, index, direction)).toBe(selected)
    expect(idsOf(list)).toEqual(order)
  })
})

describe('copying a placed component', () => {
  it('inserts an equal, independent copy with a uid of its own right below', () => {
    const list = placed('TitleBar', 'Divider')
    expect(copyComponentAt(list, 0, 50)).toBe(1)
    expect(idsOf(list)).toEqual(['TitleBar', 'TitleBar', 'Divider'])
    const [original, copy] = list as [PlacedComponent<{ title: string }>, PlacedComponent<{ title: string }>]
    expect(copy.property).toEqual(original.property)
    expect(new Set(list.map((component) => component.uid)).size).toBe(list.length)
    copy.property.title = '新标题'
    expect(original.property.title).toBe('主标题')
  })
})

describe('the default selection', () => {
  it.each([
    [{ showPageConfig: true, showNavigationBar: true, showTabBar: true }, 'pageConfig'],
    [{ showPageConfig: false, showNavigationBar: true, showTabBar: true }, 'navigationBar'],
    [{ showPageConfig: false, showNavigationBar: false, showTabBar: true }, 'tabBar'],
    [{ showPageConfig: false, showNavigationBar: false, showTabBar: false }, undefined],
  ])('%j selects %s', (flags, part) => {
    expect(defaultFramePart(flags)).toBe(part)
  })
})
