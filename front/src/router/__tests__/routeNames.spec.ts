import { describe, expect, it, vi } from 'vitest'
import { createMemoryHistory, createRouter } from 'vue-router'
import type { RouteRecordRaw } from 'vue-router'

import { withoutTakenNames } from '../routeNames'

const Page = { template: '<div />' }

describe('menu routes beside the client pages', () => {
  it('keep the client page when a menu route would take its name', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    const router = createRouter({
      history: createMemoryHistory(),
      routes: [{ path: '/selfTraining', name: 'SelfTraining', component: Page }],
    })
    const menu: RouteRecordRaw = {
      path: '/self-training',
      name: 'SelfTrainingMenu',
      component: Page,
      children: [{ path: 'list', name: 'SelfTraining', component: Page }],
    }
    const taken = new Set(router.getRoutes().flatMap((route) => (route.name ? [route.name] : [])))
    router.addRoute(withoutTakenNames(menu, taken))

    expect(router.resolve({ name: 'SelfTraining' }).path).toBe('/selfTraining')
    expect(router.resolve('/self-training/list').matched.at(-1)?.name).toBeUndefined()
    expect(router.resolve({ name: 'SelfTrainingMenu' }).path).toBe('/self-training')
    expect(console.warn).toHaveBeenCalledOnce()
  })
})
