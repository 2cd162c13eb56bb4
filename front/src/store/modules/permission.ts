import { cloneDeep } from 'lodash-es'
import { defineStore } from 'pinia'
import { markRaw } from 'vue'

import { CacheKey, useCache } from '@/hooks/web/useCache'
import { flattenRoutes, generateRoute } from '@/router/menuRoutes'
import { constantRoutes } from '@/router/routes'
import type { AppRouteRecord, MenuNode } from '@/router/types'
import { fallbackView } from '@/router/viewRegistry'


interface PermissionState {
  routers: AppRouteRecord[]
  addRouters: AppRouteRecord[]
  menuTabRouters: AppRouteRecord[]
}

function isMenuNode(value: unknown): value is MenuNode {
  if (typeof value !== 'object' || value === null) return false
  const node = value as Record<string, unknown>
  return typeof node.path === 'string'
}

/** The cached menu tree; anything that is not a list of menu nodes counts as no menus. */
export function cachedMenuTree(): MenuNode[] {
  const stored = useCache().wsCache.get(CacheKey.ROLE_ROUTERS)
  if (!Array.isArray(stored)) return []
  if (!stored.every(isMenuNode)) {
    console.warn('[菜单] 缓存的菜单树格式不正确，已忽略')
    return []
  }
  return stored
}

/** After sign-in an unknown address shows the not-found page under this name. */
export const NOT_FOUND_ROUTE_NAME = '404Page'

export const usePermissionStore = defineStore('permission', {
  state: (): PermissionState => ({
    routers: [],
    addRouters: [],
    menuTabRouters: [],
  }),
  getters: {
    getRouters: (state): AppRouteRecord[] => state.routers,
    /** The menu routes flattened to the two levels the router is given. */
    getAddRouters: (state): AppRouteRecord[] => flattenRoutes(cloneDeep(state.addRouters)),
    getMenuTabRouters: (state): AppRouteRecord[] => state.menuTabRouters,
  },
  actions: {
    async generateRoutes(): Promise<void> {
      const menuRoutes = generateRoute(cachedMenuTree())
      // Route records hold page loaders; keep them out of deep reactivity.
      this.addRouters = markRaw([
        ...menuRoutes,
        {
          path: '/:path(.*)*',
          name: NOT_FOUND_ROUTE_NAME,
          component: fallbackView(),
          meta: { hidden: true, breadcrumb: false },
        },
      ])
      this.routers = markRaw([...constantRoutes, ...menuRoutes])
    },
    setMenuTabRouters(routers: AppRouteRecord[]): void {
      this.menuTabRouters = routers
    },
  },
})
