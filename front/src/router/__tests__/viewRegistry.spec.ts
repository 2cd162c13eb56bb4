import { describe, expect, it } from 'vitest'

import { consoleViews } from '../consoleViews'
import type { LazyView } from '../viewRegistry'
import { buildViewRegistry, deferredView, FALLBACK_VIEW_PATH, viewAt, viewRegistry } from '../viewRegistry'

const everyView = Object.keys(import.meta.glob('../../views/**/*.vue')).map((path) => path.replace('../../views/', '../views/'))

describe('the view registries', () => {
  it('split src/views between the client and the console: every page in exactly one', () => {
    const client = [...viewRegistry.keys()]
    const console = [...consoleViews.keys()]
    expect(client.filter((path) => consoleViews.has(path))).toEqual([])
    expect([...client, ...console].sort()).toEqual([...everyView].sort())
  })

  it('keep the sign-in page, the not-found page and the exam pages in the client', () => {
    for (const path of ['../views/Login/index.vue', FALLBACK_VIEW_PATH]) expect(viewRegistry.has(path), path).toBe(true)
    expect([...viewRegistry.keys()].filter((path) => /\/views\/(system|task|Home|Login old)\//.test(path))).toEqual([])
  })

  it('hand a client page over directly and a console page through the console registry', () => {
    expect(viewAt('Login/index.vue')).toBe(viewRegistry.get('../views/Login/index.vue'))
    expect(viewAt('Profile/Index.vue')).not.toBe(viewRegistry.get(FALLBACK_VIEW_PATH))
  })
})

describe('deferredView', () => {
  function page(name: string): LazyView {
    return () => Promise.resolve({ name })
  }
  const console = buildViewRegistry({ '../views/system/post/index.vue': page('post') })

  it.each([
    ['a page the console has', 'system/post/index', { name: 'post' }],
    ['a page nobody has', 'system/nothing/index', { name: 'not found' }],
  ])('loads %s, else the not-found page', async (_case, text, expected) => {
    let loads = 0
    const view = deferredView(
      (registry) => [...registry].find(([path]) => path.includes(text))?.[1],
      () => {
        loads += 1
        return Promise.resolve(console)
      },
      () => page('not found'),
    )
    expect(loads).toBe(0)
    expect(await view()).toEqual(expected)
    expect(loads).toBe(1)
  })
})
