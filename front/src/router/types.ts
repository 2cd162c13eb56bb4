import type { RouteComponent, RouteMeta } from 'vue-router'

declare module 'vue-router' {
  interface RouteMeta {
    /** Text or message key; keys are translated when shown. */
    title?: string
    icon?: string
    hidden?: boolean
    noCache?: boolean
    alwaysShow?: boolean
    affix?: boolean
    canTo?: boolean
    noTagsView?: boolean
    breadcrumb?: boolean
    query?: Record<string, string>
    requiresAuth?: boolean
    /** Title of an external link, kept on its wrapping route. */
    name?: string
  }
}

export type { MenuNode } from '@/api/login/types'

type LazyComponent = () => Promise<RouteComponent>

/** A route as built here; a subset of Vue Router's record that every builder step can produce. */
export interface AppRouteRecord {
  path: string
  name?: string
  component?: RouteComponent | LazyComponent
  redirect?: string
  meta: RouteMeta
  children?: AppRouteRecord[]
}
