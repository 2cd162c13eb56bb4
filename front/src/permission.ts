// The navigation guards of every window: a logging guard, the permission guard that sends a
// window without a token to sign-in and loads the user's routes on the first navigation with one,
// and the title step after each navigation.

import type {
  NavigationGuardReturn,
  RouteLocationNormalized,
  RouteLocationRaw,
  RouteRecordRaw,
  Router,
} from 'vue-router'

import { isRelogin } from '@/config/axios/relogin'
import { useAppStore } from '@/store/modules/app'
import { useDictStore } from '@/store/modules/dict'
import { usePermissionStore } from '@/store/modules/permission'
import { useUserStore } from '@/store/modules/user'
import { getAccessToken, hasRawAccessToken } from '@/utils/auth'

import { progress } from './router/progress'
import { withoutTakenNames } from './router/routeNames'
import { whiteList } from './router/routes'
import { applyDocumentTitle, pageTitle } from './router/title'

export const LOGIN_PATH = '/login'

/** The sign-in address that brings the user back to `fullPath` afterwards, safely encoded. */
export function loginRedirect(fullPath: string): RouteLocationRaw {
  return { path: LOGIN_PATH, query: { redirect: fullPath } }
}

function redirectQuery(from: RouteLocationNormalized): string | undefined {
  const value = from.query.redirect
  const first = Array.isArray(value) ? value[0] : value
  // The router has already decoded the query once; decoding again would corrupt "%" in names.
  return typeof first === 'string' && first !== '' ? first : undefined
}

export function loggingGuard(
  to: RouteLocationNormalized,
  from: RouteLocationNormalized,
): NavigationGuardReturn {
  console.info('Navigating from', from.fullPath, 'to', to.fullPath)
  if (to.meta.requiresAuth && !hasRawAccessToken()) return { name: 'Login' }
  return true
}

/** Loads the permission info and the menu routes once per window, then repeats the navigation. */
async function loadUserRoutes(
  router: Router,
  to: RouteLocationNormalized,
  from: RouteLocationNormalized,
): Promise<NavigationGuardReturn> {
  const userStore = useUserStore()
  const permissionStore = usePermissionStore()
  // No relogin box while the permission info loads; a failure aborts the navigation, and the flag
  // is cleared either way so that a later expired sign-in in this window can still ask again.
  isRelogin.show = true
  try {
    await userStore.setUserInfoAction()
  } finally {
    isRelogin.show = false
  }
  await permissionStore.generateRoutes()
  for (const route of permissionStore.getAddRouters) {
    const taken = new Set(router.getRoutes().flatMap((known) => (known.name ? [known.name] : [])))
    router.addRoute(withoutTakenNames(route as unknown as RouteRecordRaw, taken))
  }
  const redirect = redirectQuery(from) ?? to.path
  if (redirect === to.path) {
    return { path: to.path, query: to.query, hash: to.hash, replace: true }
  }
  return redirect
}

export function createPermissionGuard(router: Router) {
  return async function permissionGuard(
    to: RouteLocationNormalized,
    from: RouteLocationNormalized,
  ): Promise<NavigationGuardReturn> {
    progress.start()
    useAppStore().setPageLoading(true)
    if (getAccessToken()) {
      if (to.path === LOGIN_PATH) return { path: '/' }
      const dictStore = useDictStore()
      if (!dictStore.isSetDict) await dictStore.setDictMap()
      if (useUserStore().isSetUser) return true
      return loadUserRoutes(router, to, from)
    }
    if (whiteList.includes(to.path)) return true
    return loginRedirect(to.fullPath)
  }
}

export function afterNavigation(to: RouteLocationNormalized): void {
  const appStore = useAppStore()
  applyDocumentTitle(pageTitle(appStore.title, to.meta.title))
  progress.done()
  appStore.setPageLoading(false)
}

/** Installs the guards; call before the router starts its first navigation. */
export function installGuards(router: Router): void {
  router.beforeEach(loggingGuard)
  router.beforeEach(createPermissionGuard(router))
  router.afterEach(afterNavigation)
  router.onError((error: unknown) => {
    // A failed load (the HTTP client has shown its message) ends the navigation here.
    progress.done()
    useAppStore().setPageLoading(false)
    console.error('[路由] 导航失败:', error)
  })
}
