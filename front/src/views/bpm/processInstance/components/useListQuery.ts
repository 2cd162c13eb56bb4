// What the workflow lists do with the kit list's query beyond its own search bar.
import type { Ref } from 'vue'
import { nextTick, watch } from 'vue'

export interface ListHandle {
  getList: () => Promise<void>
  handleQuery: () => Promise<void>
  queryParams: Record<string, unknown>
}

/** Empties every filter (the pager keeps its size) and searches again: the popover's "清空". */
export function clearFilters(list: ListHandle | undefined): void {
  if (!list) return
  for (const key of Object.keys(list.queryParams)) {
    if (key !== 'pageNo' && key !== 'pageSize') list.queryParams[key] = undefined
  }
  list.queryParams.name = ''
  void list.handleQuery()
}

/**
 * Selects that search as soon as they change. A reset or "清空" changes them too but searches by
 * itself: changes made inside `quietly` pass without a second search.
 */
export function useSearchOnChange(list: Ref<ListHandle | undefined>, fields: readonly string[]) {
  let quiet = false
  // One source per field, so that only a changed value counts: the list appearing on mount (all
  // fields still unset) must not search a second time beside its own first load.
  watch(
    fields.map((field) => () => list.value?.queryParams[field]),
    () => {
      if (!quiet) void list.value?.handleQuery()
    },
  )
  /** Runs `change` (or marks a change just made) without the select's own search. */
  function quietly(change: () => void = () => undefined): void {
    quiet = true
    change()
    void nextTick(() => {
      quiet = false
    })
  }
  return { quietly }
}
