import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it } from 'vitest'

import router from '@/router'

import type { TagView } from '../tagsView'
import { useTagsViewStore } from '../tagsView'

function view(fullPath: string, name: string, meta: TagView['meta'] = {}): TagView {
  return { fullPath, path: fullPath.split('?')[0] as string, name, meta }
}

beforeEach(() => setActivePinia(createPinia()))

describe('tags store', () => {
  it('adds each address once, skips noTagsView and names untitled views "no-name"', () => {
    const store = useTagsViewStore()
    store.addView(view('/a', 'A', { title: 'A' }))
    store.addView(view('/a', 'A', { title: 'A' }))
    store.addView(view('/hidden', 'Hidden', { noTagsView: true }))
    store.addView(view('/b', 'B'))
    expect(store.visitedViews.map((known) => [known.fullPath, known.title])).toEqual([
      ['/a', 'A'],
      ['/b', 'no-name'],
    ])
  })

  it('numbers views of the same page and title from 2 upward, filling gaps', () => {
    const store = useTagsViewStore()
    store.addView(view('/d?id=1', 'D', { title: '详情' }))
    store.addView(view('/d?id=2', 'D', { title: '详情' }))
    store.addView(view('/d?id=3', 'D', { title: '详情' }))
    store.delView(view('/d?id=2', 'D'))
    store.addView(view('/d?id=4', 'D', { title: '详情' }))
    expect(store.visitedViews.map((known) => [known.fullPath, known.titleSuffix])).toEqual([
      ['/d?id=1', undefined],
      ['/d?id=3', '3'],
      ['/d?id=4', '2'],
    ])
  })

  it('keeps alive the visited pages that do not opt out', () => {
    const store = useTagsViewStore()
    store.addView(view('/a', 'A', { title: 'A' }))
    store.addView(view('/b', 'B', { title: 'B', noCache: true }))
    expect(store.getCachedViews).toEqual(['A'])
  })

  it('keeps only fixed views when all are dropped, and forgets the current page', async () => {
    await router.push('/login')
    const store = useTagsViewStore()
    store.addView(view('/index', 'Index', { title: 'router.home', affix: true }))
    store.addView(view('/login', 'Login', { title: 'L' }))
    store.addView(view('/x', 'X', { title: 'X' }))
    store.delAllViews()
    expect(store.visitedViews.map((known) => known.fullPath)).toEqual(['/index'])
    expect(store.getCachedViews).not.toContain('Login')
  })

  it.each([
    ['delOthersViews', ['/fixed', '/b']],
    ['delLeftViews', ['/fixed', '/b', '/c']],
    ['delRightViews', ['/fixed', '/a', '/b']],
  ] as const)('%s keeps fixed views, the given one and the right side', (action, kept) => {
    const store = useTagsViewStore()
    for (const path of ['/fixed', '/a', '/b', '/c']) {
      store.addView(view(path, path, { title: path, affix: path === '/fixed' }))
    }
    store[action](view('/b', '/b'))
    expect(store.visitedViews.map((known) => known.fullPath)).toEqual(kept)
  })

  it('retitles the selected view or the one at a path', () => {
    const store = useTagsViewStore()
    store.addView(view('/a', 'A', { title: 'A' }))
    store.addView(view('/b', 'B', { title: 'B' }))
    store.setSelectedTag(store.visitedViews[0] as TagView)
    store.setTitle('甲')
    store.setTitle('乙', '/b')
    expect(store.visitedViews.map((known) => known.meta?.title)).toEqual(['甲', '乙'])
  })
})
