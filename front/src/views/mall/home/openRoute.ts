import type { Router } from 'vue-router'

/**
 * Opens a page by its route name. A name whose page is not in the console (a menu not granted,
 * or a page not built yet) leaves the user where they are instead of failing the click.
 */
export function openRouteByName(router: Router, name: string): void {
  if (!router.hasRoute(name)) {
    console.info(`[商城首页] 没有名为 ${name} 的页面，点击不跳转`)
    return
  }
  router.push({ name }).catch((error: unknown) => console.warn(`[商城首页] 打开 ${name} 失败:`, error))
}
