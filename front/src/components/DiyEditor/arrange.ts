// Arranging the placed components: move, copy and delete, each giving the index to select next.
// The list is changed in place (it is the designer's reactive list).

import { copyRecord, type PlacedComponent } from './catalogue'
import { nextUid } from './document'

/** Index selected for nothing of the placed list (a frame part or nothing at all). */
export const NO_INDEX = -1

/** Swaps the component at `index` with its neighbour; the moved component's new index (unchanged at either end). */
export function moveComponent(list: PlacedComponent[], index: number, direction: -1 | 1): number {
  const target = index + direction
  if (index < 0 || index >= list.length || target < 0 || target >= list.length) return index
  list.splice(target, 0, ...list.splice(index, 1))
  return target
}

/** A deep copy of a placed component with a `uid` of its own. */
export function clonePlaced(component: PlacedComponent, list: readonly PlacedComponent[], now: number = Date.now()): PlacedComponent {
  const copy = copyRecord(component)
  copy.uid = nextUid(list, now)
  return copy
}

/** Inserts a deep copy right after the component at `index`; the copy's index. */
export function copyComponentAt(list: PlacedComponent[], index: number, now: number = Date.now()): number {
  const component = list[index]
  if (component === undefined) return index
  list.splice(index + 1, 0, clonePlaced(component, list, now))
  return index + 1
}

/**
 * Removes the component at `index`; the index to select next: the component now at that index,
 * else the previous one, else NO_INDEX (nothing placed is left: the page settings take over).
 */
export function deleteComponentAt(list: PlacedComponent[], index: number): number {
  if (index < 0 || index >= list.length) return NO_INDEX
  list.splice(index, 1)
  if (index < list.length) return index
  return list.length > 0 ? list.length - 1 : NO_INDEX
}

/** Which frame part is selected by default: the page settings, else the navigation bar, else the tab bar. */
export type FramePart = 'pageConfig' | 'navigationBar' | 'tabBar'

export function defaultFramePart(flags: { showPageConfig: boolean; showNavigationBar: boolean; showTabBar: boolean }): FramePart | undefined {
  if (flags.showPageConfig) return 'pageConfig'
  if (flags.showNavigationBar) return 'navigationBar'
  if (flags.showTabBar) return 'tabBar'
  return undefined
}
