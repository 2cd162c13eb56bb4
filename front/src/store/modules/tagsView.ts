import { defineStore } from 'pinia'
import type { LocationQuery, RouteMeta, RouteParamsGeneric, RouteRecordName } from 'vue-router'

import router from '@/router'

/** A visited page as the tags keep it. */
export interface TagView {
  fullPath: string
  path: string
  name?: RouteRecordName | null
  meta?: RouteMeta
  query?: LocationQuery
  params?: RouteParamsGeneric
  title?: string
  titleSuffix?: string
}

interface TagsViewState {
  visitedViews: TagView[]
  cachedViews: Set<RouteRecordName>
  selectedTag?: TagView
}

const NO_NAME = 'no-name'

export const useTagsViewStore = defineStore('tagsView', {
  state: (): TagsViewState => ({
    visitedViews: [],
    cachedViews: new Set(),
    selectedTag: undefined,
  }),
  getters: {
    getVisitedViews: (state): TagView[] => state.visitedViews,
    getCachedViews: (state): RouteRecordName[] => Array.from(state.cachedViews),
    getSelectedTag: (state): TagView | undefined => state.selectedTag,
  },
  actions: {
    addView(view: TagView): void {
      this.addVisitedView(view)
      this.addCachedView()
    },
    addVisitedView(view: TagView): void {
      if (this.visitedViews.some((known) => known.fullPath === view.fullPath)) return
      if (view.meta?.noTagsView) return
      const title = (view.meta?.title as string | undefined) || NO_NAME
      const added: TagView = { ...view, title }
      const sameTitle = this.visitedViews.filter(
        (known) => known.path === view.path && known.title === title,
      )
      if (sameTitle.length > 0) {
        const taken = new Set(sameTitle.map((known) => Number(known.titleSuffix ?? 1)))
        let suffix = 2
        while (taken.has(suffix)) suffix += 1
        added.titleSuffix = String(suffix)
      }
      this.visitedViews.push(added)
    },
    /** Pages kept alive: the visited ones that do not opt out. */
    addCachedView(): void {
      const names = new Set<RouteRecordName>()
      for (const view of this.visitedViews) {
        if (view.name && !view.meta?.noCache) names.add(view.name)
      }
      this.cachedViews = names
    },
    delView(view: TagView): void {
      this.delVisitedView(view)
      this.delCachedView()
    },
    delVisitedView(view: TagView): void {
      this.visitedViews = this.visitedViews.filter((known) => known.fullPath !== view.fullPath)
    },
    /** Drops the current page from the kept-alive set, so it is rebuilt when shown again. */
    delCachedView(): void {
      const name = router.currentRoute.value.name
      if (name !== undefined && name !== null) this.cachedViews.delete(name)
    },
    delAllViews(): void {
      this.visitedViews = this.visitedViews.filter((view) => view.meta?.affix)
      this.delCachedView()
    },
    delOthersViews(view: TagView): void {
      this.visitedViews = this.visitedViews.filter(
        (known) => known.meta?.affix || known.fullPath === view.fullPath,
      )
      this.addCachedView()
    },
    delLeftViews(view: TagView): void {
      const at = this.visitedViews.findIndex((known) => known.fullPath === view.fullPath)
      if (at < 0) return
      this.visitedViews = this.visitedViews.filter((known, index) => known.meta?.affix || index >= at)
      this.addCachedView()
    },
    delRightViews(view: TagView): void {
      const at = this.visitedViews.findIndex((known) => known.fullPath === view.fullPath)
      if (at < 0) return
      this.visitedViews = this.visitedViews.filter((known, index) => known.meta?.affix || index <= at)
      this.addCachedView()
    },
    updateVisitedView(view: TagView): void {
      const known = this.visitedViews.find((candidate) => candidate.path === view.path)
      if (known) Object.assign(known, view)
    },
    setSelectedTag(tag: TagView): void {
      this.selectedTag = tag
    },
    setTitle(title: string, path?: string): void {
      const target = path ?? this.selectedTag?.path
      const view = this.visitedViews.find((known) => known.path === target)
      if (view?.meta) view.meta.title = title
      else if (view) view.meta = { title }
    },
  },
})
