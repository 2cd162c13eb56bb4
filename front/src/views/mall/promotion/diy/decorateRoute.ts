import type { RouteLocationNamedRaw, RouteLocationNormalizedLoaded, Router } from 'vue-router'

import { useMessage } from '@/hooks/web/useMessage'
import { closeDetail } from '@/views/crm/components/closeDetail'

/** A record's `property` is JSON text; the designer gives text back for text, this keeps it so. */
export function documentText(value: string | object): string {
  return typeof value === 'string' ? value : JSON.stringify(value)
}

/**
 * A decoration page of a record. The menu path's id is optional (so that the page itself can refuse
 * an address without one), which makes it a list of path segments.
 */
export function decorateLocation(name: 'DiyTemplateDecorate' | 'DiyPageDecorate', id: number | string): RouteLocationNamedRaw {
  return { name, params: { id: [String(id)] } }
}

/** The record id of a decoration page's route, or undefined when it names none (or more than one). */
export function routeRecordId(route: Pick<RouteLocationNormalizedLoaded, 'params'>): number | undefined {
  const raw = route.params.id
  const segments = Array.isArray(raw) ? raw : [raw]
  if (segments.length !== 1 || !segments[0]) return undefined
  const id = Number(segments[0])
  return Number.isInteger(id) && id > 0 ? id : undefined
}

/** A decoration page opened without a record: says so and closes its tab. */
export function refuseMissingId(route: RouteLocationNormalizedLoaded, router: Router): void {
  useMessage().warning('参数错误，页面编号不能为空！')
  closeDetail(route, router)
}
