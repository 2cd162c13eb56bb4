// Routes built from the menu tree the exam server returns after sign-in; the admin console and
// the teacher pages exist only through them.

import type { RouteMeta } from 'vue-router'

import { Layout } from './layoutView'
import type { AppRouteRecord, MenuNode } from './types'
import type { LazyView } from './viewRegistry'
import { deferredView, fallbackView, findView, viewRegistry } from './viewRegistry'

const EXTERNAL_LINK = /^(https?:\/\/|www\.)/i

export function isExternalLink(path: string): boolean {
  return EXTERNAL_LINK.test(path)
}

/** "/exam-task" → "/examTask", "user-group" → "UserGroup": hyphens fold into upper case. */
export function pathToRouteName(path: string): string {
  const folded = path.replace(/-(.)/g, (_match, next: string) => next.toUpperCase())
  return folded.charAt(0).toUpperCase() + folded.slice(1)
}

/** Joins two path parts with exactly one "/" between them. */
export function joinPath(left: string, right: string): string {
  const head = left.endsWith('/') ? left.slice(0, -1) : left
  const tail = right.startsWith('/') ? right : `/${right}`
  return `${head}${tail}`
}

/** The path of the first leaf below a group, following first children down the tree. */
function firstLeafRedirect(parentPath: string, children: MenuNode[]): string | undefined {
  if (children.length === 0) return parentPath
  const first = children[0] as MenuNode
  const path = joinPath(parentPath, first.path)
  return first.children ? firstLeafRedirect(path, first.children) : undefined
}

function parseQuery(text: string): Record<string, string> {
  const query: Record<string, string> = {}
  for (const [key, value] of new URLSearchParams(text)) query[key] = value
  return query
}

function metaOf(node: MenuNode): RouteMeta {
  const hasChildren = (node.children?.length ?? 0) > 0
  const meta: RouteMeta = {
    title: node.name,
    hidden: !node.visible,
    noCache: !node.keepAlive,
    alwaysShow: hasChildren && (node.alwaysShow === undefined || node.alwaysShow === null || node.alwaysShow),
  }
  if (node.icon) meta.icon = node.icon
  return meta
}

function pageFor(component: string, path: string, registry: ReadonlyMap<string, LazyView>): LazyView {
  const text = component || path
  const found = findView(text, registry)
  if (found) return found
  // Console pages are looked up in their own registry on first use; a menu page that this build
  // does not contain shows the not-found page rather than nothing.
  return registry === viewRegistry ? deferredView((console) => findView(text, console)) : fallbackView(registry)
}

function routeOf(node: MenuNode, registry: ReadonlyMap<string, LazyView>): AppRouteRecord {
  const meta = metaOf(node)
  let component = node.component ?? ''
  const queryAt = component.indexOf('?')
  if (queryAt >= 0) {
    meta.query = parseQuery(component.slice(queryAt + 1))
    component = component.slice(0, queryAt)
  }
  const external = isExternalLink(node.path)
  const path = external ? node.path : node.path.split('?')[0] ?? ''
  const name = node.componentName ? node.componentName : pathToRouteName(path)
  const route: AppRouteRecord = { path, name, meta }
  if (node.redirect) route.redirect = node.redirect

  if (node.parentId === 0 && !node.children && component) {
    // A top-level page: framed by the layout, its page as the one empty-path child.
    const child: AppRouteRecord = {
      ...route,
      path: '',
      meta: { ...meta, alwaysShow: true },
      component: pageFor(component, path, registry),
    }
    return {
      path,
      name: `${pathToRouteName(path)}Parent`,
      component: Layout,
      redirect: '',
      meta: { hidden: meta.hidden },
      children: [child],
    }
  }

  if (node.children && node.children.length > 0) {
    route.component = Layout
    const redirect = firstLeafRedirect(node.path, node.children)
    if (redirect !== undefined) route.redirect = redirect
  } else if (!external) {
    route.component = pageFor(component, path, registry)
  }
  if (node.children) route.children = generateRoute(node.children, registry)
  if (external) {
    return { path: '/external-link', component: Layout, meta: { name: node.name }, children: [route] }
  }
  return route
}

/** Menu nodes → routes, in the order of the nodes. */
export function generateRoute(
  nodes: readonly MenuNode[],
  registry: ReadonlyMap<string, LazyView> = viewRegistry,
): AppRouteRecord[] {
  return nodes.map((node) => routeOf(node, registry))
}

function fullPath(parent: string, path: string): string {
  if (path.startsWith('/')) return path
  if (path === '') return parent
  return joinPath(parent, path)
}

function collectDescendants(
  children: readonly AppRouteRecord[],
  parentPath: string,
  into: AppRouteRecord[],
): void {
  for (const child of children) {
    const path = fullPath(parentPath, child.path)
    if (child.name !== undefined && !into.some((known) => known.name === child.name)) {
      into.push({ ...child, path })
    }
    if (child.children?.length) collectDescendants(child.children, path, into)
  }
}

function withoutChildren(route: AppRouteRecord): AppRouteRecord {
  const copy = { ...route }
  delete copy.children
  return copy
}

/**
 * The router sees at most two levels: a top route with grandchildren gets all its descendants as
 * direct children (deeper ones under their full paths, each name once), and no child keeps its own.
 */
export function flattenRoutes(routes: readonly AppRouteRecord[]): AppRouteRecord[] {
  return routes.map((route) => {
    const children = route.children ?? []
    if (!children.some((child) => child.children?.length)) return { ...route }
    const flat: AppRouteRecord[] = children.map((child) => ({ ...child }))
    for (const child of children) {
      if (child.children?.length) {
        collectDescendants(child.children, fullPath(route.path, child.path), flat)
      }
    }
    return { ...route, children: flat.map(withoutChildren) }
  })
}
