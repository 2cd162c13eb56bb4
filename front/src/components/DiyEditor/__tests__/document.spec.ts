import { describe, expect, it } from 'vitest'
import { COMPONENT_CATALOGUE, NavigationBar, PageConfig, SearchBar, TabBar, type PlacedComponent } from '../catalogue'
import { documentValue, nextUid, readDocument, writeDocument, type DesignerDocument } from '../document'
import complete from './fixtures/completeDocument.json'

function read(value: Parameters<typeof readDocument>[0]): DesignerDocument {
  const result = readDocument(value, 1000)
  if (!result.ok) throw new Error(result.error)
  return result.document
}

const pageSettings = { description: '课程页', backgroundColor: '#000', backgroundImage: '' }

describe('reading a page document', () => {
  it.each([
    ['an empty text', ''],
    ['blank text', '  \n'],
    ['null', null],
    ['undefined', undefined],
    ['an empty object', {}],
    ['empty parts', '{"page":{},"navigationBar":{},"components":[]}'],
  ])('%s opens with the default frame and no widgets', (_case, value) => {
    const document = read(value)
    expect(document.pageConfig.property).toEqual(PageConfig.property)
    expect(document.navigationBar.property).toEqual(NavigationBar.property)
    expect(document.tabBar.property).toEqual(TabBar.property)
    expect(document.components).toEqual([])
  })

  it('gives each reader its own copy of a default record', () => {
    const first = read('')
    first.pageConfig.property.backgroundColor = '#123456'
    expect(read('').pageConfig.property.backgroundColor).toBe('#f5f5f5')
    expect(PageConfig.property.backgroundColor).toBe('#f5f5f5')
  })

  it.each([
    ['text', JSON.stringify({ page: pageSettings, components: [{ id: 'Divider', property: { height: 12 } }] })],
    ['an object', { page: pageSettings, components: [{ id: 'Divider', property: { height: 12 } }] }],
  ])('reads %s alike', (_case, value) => {
    const document = read(value)
    expect(document.pageConfig.property).toEqual(pageSettings)
    expect(document.navigationBar.property).toEqual(NavigationBar.property)
    expect(document.components.map(({ id, name, property }) => ({ id, name, property }))).toEqual([
      { id: 'Divider', name: '分割线', property: { height: 12 } },
    ])
  })

  it('joins entries to the catalogue and uses each record as stored, not merged with defaults', () => {
    const [bar] = read({ components: [{ id: 'SearchBar', property: { placeholder: '搜索课程' } }] }).components
    expect(bar).toMatchObject({ id: 'SearchBar', name: '搜索框', icon: 'ep:search', property: { placeholder: '搜索课程' } })
    expect(bar?.property).toEqual({ placeholder: '搜索课程' })
  })

  it('gives an entry without a record the default record', () => {
    const [bar] = read({ components: [{ id: 'SearchBar' }] }).components
    expect(bar?.property).toEqual(SearchBar.property)
    expect(bar?.property).not.toBe(SearchBar.property)
  })

  it('carries the fixed position of pop-up adverts and floating buttons', () => {
    const document = read({ components: [{ id: 'Popover', property: {} }, { id: 'FloatingActionButton', property: {} }, { id: 'ImageBar', property: {} }] })
    expect(document.components.map((component) => component.position)).toEqual(['fixed', 'fixed', undefined])
  })

  it('does not change the object it was given', () => {
    const given = { components: [{ id: 'Divider', property: { height: 12 } }] }
    const document = read(given)
    ;(document.components[0]?.property as { height: number }).height = 99
    expect(given.components[0]?.property.height).toBe(12)
  })

  it.each([
    ['broken JSON', '{"page":', '不是有效的 JSON'],
    ['a JSON list', '[1,2]', '应为 JSON 对象'],
    ['a JSON text', '"页面"', '应为 JSON 对象'],
  ])('refuses %s with a message instead of opening an empty page', (_case, value, message) => {
    const result = readDocument(value)
    expect(result.ok).toBe(false)
    if (!result.ok) expect(result.error).toContain(message)
  })

  it('gives the placed components distinct uids', () => {
    const document = read({ components: [{ id: 'Divider' }, { id: 'Divider' }, { id: 'Unknown' }] })
    expect(new Set(document.components.map((component) => component.uid)).size).toBe(3)
  })
})

describe('keeping widgets this designer does not know', () => {
  const stored = { id: 'LiveBroadcast', property: { roomId: 42 }, version: 2 }

  it('reads an unknown entry as a placeholder in its place', () => {
    const document = read({ components: [{ id: 'Divider', property: {} }, stored, { id: 'ImageBar', property: {} }] })
    expect(document.components.map((component) => component.id)).toEqual(['Divider', 'LiveBroadcast', 'ImageBar'])
    expect(document.components[1]).toMatchObject({ name: 'LiveBroadcast', unknown: { stored } })
  })

  it.each([
    ['an unknown id', stored],
    ['an entry without an id', { property: { a: 1 } }],
    ['an entry that is no record', 7],
    ['an entry that is null', null],
  ])('writes %s back unchanged', (_case, entry) => {
    const written = writeDocument(read({ components: [entry, { id: 'Divider', property: { height: 1 } }] }), { showTabBar: false })
    expect(written.components).toEqual([entry, { id: 'Divider', property: { height: 1 } }])
  })
})

describe('writing a page document', () => {
  it('writes page, navigation bar and {id, property} entries, never the uid or catalogue fields', () => {
    const document = read({ page: pageSettings, components: [{ id: 'TitleBar', property: { title: '课程' } }] })
    const written = writeDocument(document, { showTabBar: false })
    expect(written).toEqual({ page: pageSettings, navigationBar: NavigationBar.property, components: [{ id: 'TitleBar', property: { title: '课程' } }] })
    expect(Object.keys(written.components[0] as object)).toEqual(['id', 'property'])
  })

  it.each([
    ['a page', false, false],
    ['a template', true, true],
  ])('writes the tab bar for %s only where it is shown', (_case, showTabBar, hasTabBar) => {
    const written = writeDocument(read({ tabBar: { theme: 'blue', style: {}, items: [] } }), { showTabBar })
    expect('tabBar' in written).toBe(hasTabBar)
    if (hasTabBar) expect(written.tabBar).toEqual({ theme: 'blue', style: {}, items: [] })
  })

  it('writes a placed component added by the designer as its entry id and record', () => {
    const document = read('')
    const placed: PlacedComponent = { ...SearchBar, property: structuredClone(SearchBar.property), uid: nextUid(document.components) }
    document.components.push(placed)
    const written = writeDocument(document, { showTabBar: false })
    expect(written.components).toEqual([{ id: 'SearchBar', property: SearchBar.property }])
  })

  it('returns a copy the host may keep while the designer goes on editing', () => {
    const document = read({ page: pageSettings })
    const written = writeDocument(document, { showTabBar: false })
    document.pageConfig.property.description = '改过'
    expect(written.page.description).toBe('课程页')
  })

  it.each([
    [true, 'string'],
    [false, 'object'],
  ])('hands text back when it got text (%s)', (asText, type) => {
    const written = writeDocument(read(''), { showTabBar: false })
    const value = documentValue(written, asText)
    expect(typeof value).toBe(type)
    expect(asText ? JSON.parse(value as string) : value).toEqual(written)
  })
})

describe('the round trip', () => {
  it('the fixture holds every placeable widget and one unknown id', () => {
    const placeable = Object.keys(COMPONENT_CATALOGUE).filter((id) => !['NavigationBar', 'TabBar', 'PageConfig'].includes(id))
    const ids = complete.components.map((entry) => entry.id)
    expect(ids.filter((id) => !(id in COMPONENT_CATALOGUE))).toEqual(['LiveBroadcast'])
    expect([...placeable].sort()).toEqual(ids.filter((id) => id in COMPONENT_CATALOGUE).sort())
  })

  it.each([
    ['text', JSON.stringify(complete)],
    ['an object', complete],
  ])('reads a complete document from %s and writes it back deep-equal', (_case, value) => {
    expect(writeDocument(read(value), { showTabBar: true })).toEqual(complete)
  })

  it('stores the same JSON text when saved, reopened and saved again', () => {
    const once = JSON.stringify(writeDocument(read(JSON.stringify(complete)), { showTabBar: false }))
    const twice = JSON.stringify(writeDocument(read(once), { showTabBar: false }))
    expect(twice).toBe(once)
  })
})

describe('uids', () => {
  it.each([
    [[], 500, 500],
    [[{ uid: 100 }], 500, 500],
    [[{ uid: 500 }], 500, 501],
    [[{ uid: 900 }, { uid: 700 }], 500, 901],
    [[{}], 500, 500],
  ])('after %j at time %i the next uid is %i', (placed, now, expected) => {
    expect(nextUid(placed as PlacedComponent[], now)).toBe(expected)
  })
})
