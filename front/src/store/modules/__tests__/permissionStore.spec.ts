import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it, vi } from 'vitest'

import { CacheKey, useCache } from '@/hooks/web/useCache'
import { Layout } from '@/router/layoutView'
import { constantRoutes } from '@/router/routes'

import { NOT_FOUND_ROUTE_NAME, usePermissionStore } from '../permission'

beforeEach(() => {
  setActivePinia(createPinia())
  localStorage.clear()
  vi.restoreAllMocks()
})

describe('permission store', () => {
  it('builds the menu routes from the cached tree, with the named catch-all last', async () => {
    useCache().wsCache.set(CacheKey.ROLE_ROUTERS, [
      {
        id: 1,
        parentId: 0,
        name: '系统',
        path: '/system',
        children: [
          {
            id: 2,
            parentId: 1,
            name: '组',
            path: 'group',
            children: [{ id: 3, parentId: 2, name: '角色', path: 'role', component: 'system/role/index' }],
          },
        ],
      },
    ])
    const store = usePermissionStore()
    await store.generateRoutes()
    expect(store.addRouters.map((route) => route.name)).toEqual(['/system', NOT_FOUND_ROUTE_NAME])
    expect(store.addRouters[1]).toMatchObject({ path: '/:path(.*)*', meta: { hidden: true, breadcrumb: false } })
    expect(store.routers).toHaveLength(constantRoutes.length + 1)
    expect(store.addRouters[0]?.component).toBe(Layout)
    // Handed out flattened: the group's page becomes a direct child under its full path.
    expect(store.getAddRouters[0]?.children?.map((child) => child.path)).toEqual(['group', '/system/group/role'])
    expect(store.addRouters[0]?.children?.[0]?.children).toHaveLength(1)
  })

  it.each([
    ['absent', undefined],
    ['not JSON', 'raw:{{{'],
    ['not a list', { path: '/x' }],
    ['a list of other things', [1, 'two']],
  ])('treats a cached tree that is %s as no menus', async (_, stored) => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    if (typeof stored === 'string' && stored.startsWith('raw:')) {
      localStorage.setItem(CacheKey.ROLE_ROUTERS, stored.slice(4))
    } else if (stored !== undefined) {
      useCache().wsCache.set(CacheKey.ROLE_ROUTERS, stored)
    }
    const store = usePermissionStore()
    await store.generateRoutes()
    expect(store.addRouters.map((route) => route.name)).toEqual([NOT_FOUND_ROUTE_NAME])
  })
})
