import type { RouteLocationNormalizedLoaded, Router } from 'vue-router'

import { useTagsViewStore } from '@/store/modules/tagsView'

/** Removes a detail page's tab and opens the given list (or the last page still open). */
export function closeDetail(route: RouteLocationNormalizedLoaded, router: Router, listName?: string): void {
  const tags = useTagsViewStore()
  tags.delView(route)
  if (listName) {
    void router.push({ name: listName })
    return
  }
  void router.push(tags.getVisitedViews.at(-1)?.fullPath ?? '/')
}
