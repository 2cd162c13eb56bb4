import { describe, expect, it } from 'vitest'

import type { DiyTemplatePropertyVO } from '@/api/mall/promotion/diy/template'

import { ITEM_INDEX_KEY, recordOf, saveSteps, takeItemIndex } from '../template/templateItems'
import type { DecorationRecord } from '../template/templateItems'

function template(pageNames: string[] = ['首页', '我的']): DiyTemplatePropertyVO {
  return {
    id: 7,
    name: '我的模板',
    previewPicUrls: [],
    property: 'T',
    pages: pageNames.map((name, i) => ({ id: 70 + i, templateId: 7, name, property: `P${i}`, previewPicUrls: [] })),
  }
}

const ids = (steps: ReturnType<typeof saveSteps>) => steps.map((step) => `${step.kind}:${step.record.id ?? '-'}:${step.record.property}`)

describe('template items', () => {
  it('opens an item on the kept record, else the template or its page of that name, else an unsaved default page', () => {
    const t = template(['首页'])
    const kept = new Map<string, DecorationRecord>()
    expect(recordOf(t, kept, 0)).toBe(t)
    expect(recordOf(t, kept, 1)).toBe(t.pages[0])
    const missing = recordOf(t, kept, 2)
    expect(missing).toMatchObject({ name: '我的', property: '', templateId: 7 })
    expect(missing.id).toBeUndefined()
    const edited = { ...t.pages[0]!, property: 'edited' }
    kept.set('首页', edited)
    expect(recordOf(t, kept, 1)).toBe(edited)
  })

  it.each([
    ['basic settings shown, nothing kept', 0, [], ['template:7:T*']],
    ['首页 shown', 1, [], ['template:7:T', 'page:70:P0*']],
    ['我的 shown after 首页 was left', 2, ['首页'], ['template:7:T', 'page:70:P0', 'page:71:P1*']],
    ['首页 shown again after 我的 was left', 1, ['首页', '我的'], ['template:7:T', 'page:70:P0*', 'page:71:P1']],
    ['basic settings shown after both pages were left', 0, ['首页', '我的'], ['template:7:T*', 'page:70:P0', 'page:71:P1']],
  ])('saves the template first, then the pages in order (%s)', (_case, shownIndex, left, expected) => {
    const t = template()
    const kept = new Map<string, DecorationRecord>(left.map((name) => [name, recordOf(t, new Map(), name === '首页' ? 1 : 2)]))
    const shown = recordOf(t, kept, shownIndex)
    // The record on screen is marked so that the test sees which one each step takes.
    const onScreen = { ...shown, property: `${shown.property}*` }
    expect(ids(saveSteps(t, kept, shownIndex, onScreen))).toEqual(expected)
  })

  it('sends the template without its pages', () => {
    const t = template()
    const [first] = saveSteps(t, new Map(), 0, t)
    expect(first!.record).not.toHaveProperty('pages')
    expect(first!.record).toMatchObject({ id: 7, name: '我的模板', property: 'T' })
    expect(t.pages).toHaveLength(2)
  })

  it('never saves a page the template does not have, nor the template under a page whose name its own contains', () => {
    const t = template(['首页'])
    const missing = recordOf(t, new Map(), 2)
    expect(ids(saveSteps(t, new Map(), 2, missing))).toEqual(['template:7:T'])
    // The template "我的模板" on screen: only the template is written, never as the page 我的.
    expect(ids(saveSteps(t, new Map(), 0, t))).toEqual(['template:7:T'])
  })

  it.each([
    [null, 0],
    ['2', 2],
    ['1', 1],
    ['3', 0],
    ['-1', 0],
    ['x', 0],
  ])('reads the kept item %s as %i and removes the key', (stored, expected) => {
    const store = new Map<string, string>(stored === null ? [] : [[ITEM_INDEX_KEY, stored]])
    const storage = { getItem: (key: string) => store.get(key) ?? null, removeItem: (key: string) => void store.delete(key) }
    expect(takeItemIndex(storage)).toBe(expected)
    expect(store.has(ITEM_INDEX_KEY)).toBe(false)
  })
})
