// Small page helpers of the IoT detail pages: the clipboard and closing a page opened without its
// record.

import type { RouteLocationNormalizedLoaded, Router } from 'vue-router'

import { useMessage } from '@/hooks/web/useMessage'
import { useTagsViewStore } from '@/store/modules/tagsView'

/** Copies `text`; "复制成功", or "复制失败" when the clipboard refuses. */
export async function copyText(text: string | undefined): Promise<void> {
  const message = useMessage()
  try {
    if (!navigator.clipboard) throw new Error('no clipboard')
    await navigator.clipboard.writeText(text ?? '')
    message.success('复制成功')
  } catch (error) {
    console.warn('[复制] 失败:', error instanceof Error ? error.message : error)
    message.error('复制失败')
  }
}

/** Closes the page's own tab and goes to the last page still open (or home). */
export function closeOwnTab(route: RouteLocationNormalizedLoaded, router: Router): void {
  const tags = useTagsViewStore()
  tags.delView(route)
  const last = tags.getVisitedViews.at(-1)
  void router.push(last?.fullPath ?? '/')
}
