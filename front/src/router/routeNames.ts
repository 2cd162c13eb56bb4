// Vue Router's addRoute silently drops an existing route of the same name. A server menu entry
// whose generated name equals one of the client's own pages (`SelfTraining`, `WrongBook` …) would
// replace that page, so such a menu route is added without its name instead.

import type { RouteRecordRaw } from 'vue-router'

/** A copy of `route` (children included) without the names that `taken` already holds. */
export function withoutTakenNames(
  route: RouteRecordRaw,
  taken: ReadonlySet<string | symbol>,
): RouteRecordRaw {
  const copy = { ...route } as RouteRecordRaw & { name?: string | symbol }
  if (copy.name !== undefined && taken.has(copy.name)) {
    console.warn(`[router] 菜单路由 ${String(copy.name)} (${route.path}) 与已有页面同名，已去掉名称`)
    delete copy.name
  }
  if (route.children) {
    copy.children = route.children.map((child) => withoutTakenNames(child, taken))
  }
  return copy
}
