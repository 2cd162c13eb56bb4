import type { RouteLocationNormalizedLoaded, Router } from 'vue-router'

import { useMessage } from '@/hooks/web/useMessage'
import { closeDetail } from '@/views/crm/components/closeDetail'

/** A record's `property` is JSON text; the designer gives text back for text, this keeps it so. */
export function documentText(value: string | object): string {
  return typeof value === 'string' ? value : JSON.stringify(value)
}

/** The record id of a decoration page's route, or undefined when it names none. */
export function routeRecordId(route: Pick<RouteLocationNormalizedLoaded, 'params'>): number | undefined {
  const raw = route.params.id
  const text = Array.isArray(raw) ? raw[0] : raw
  const id = Number(text)
  return text && Number.isInteger(id) && id > 0 ? id : undefined
}

/** A decoration page opened without a record: says so and closes its tab. */
export function refuseMissingId(route: RouteLocationNormalizedLoaded, router: Router): void {
  useMessage().warning('参数错误，页面编号不能为空！')
  closeDetail(route, router)
}
