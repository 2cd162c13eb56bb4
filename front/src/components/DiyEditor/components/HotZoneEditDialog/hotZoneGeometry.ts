// Zones of the hot-zone editor. The editor shows the picture 750 px wide, twice the storefront's
// 375 px, so zones are edited at twice their stored size and stored halved.

import type { HotZoneItem } from '../../catalogue'

/** Width of the picture in the editor. */
export const EDITOR_WIDTH = 750
/** The editor's scale over the stored coordinates. */
export const EDITOR_SCALE = 2
/** Smallest zone in the editor (50 × 50 stored). */
export const ZONE_MIN = 100

export interface ZoneBox {
  left: number
  top: number
  width: number
  height: number
}

export interface PictureSize {
  width: number
  height: number
}

/** The eight handles: corners and edge middles, named by the edges they move. */
export const HANDLES = ['lt', 't', 'rt', 'r', 'rb', 'b', 'lb', 'l'] as const
export type Handle = (typeof HANDLES)[number]

const clamp = (value: number, low: number, high: number) => Math.min(Math.max(value, low), Math.max(low, high))

/** A stored zone as the editor draws it. */
export function toEditor(zone: HotZoneItem): HotZoneItem {
  return {
    ...zone,
    left: zone.left * EDITOR_SCALE,
    top: zone.top * EDITOR_SCALE,
    width: zone.width * EDITOR_SCALE,
    height: zone.height * EDITOR_SCALE,
  }
}

/** An edited zone as the record keeps it. */
export function toStored(zone: HotZoneItem): HotZoneItem {
  return {
    ...zone,
    left: zone.left / EDITOR_SCALE,
    top: zone.top / EDITOR_SCALE,
    width: zone.width / EDITOR_SCALE,
    height: zone.height / EDITOR_SCALE,
  }
}

/** A new zone: 100 × 100 at the top left. */
export function newZone(): HotZoneItem {
  return { left: 0, top: 0, width: ZONE_MIN, height: ZONE_MIN, name: '', url: '' }
}

/** The box moved by (dx, dy), kept inside the picture. */
export function movedBox(box: ZoneBox, dx: number, dy: number, picture: PictureSize): ZoneBox {
  return {
    ...box,
    left: clamp(box.left + dx, 0, picture.width - box.width),
    top: clamp(box.top + dy, 0, picture.height - box.height),
  }
}

/**
 * The box with the edges of `handle` dragged by (dx, dy): the other edges stay where they are, no
 * side gets shorter than 100 px and no edge leaves the picture.
 */
export function resizedBox(box: ZoneBox, handle: Handle, dx: number, dy: number, picture: PictureSize): ZoneBox {
  let left = box.left
  let top = box.top
  let right = box.left + box.width
  let bottom = box.top + box.height
  if (handle.includes('l')) left = clamp(left + dx, 0, right - ZONE_MIN)
  if (handle.includes('r')) right = clamp(right + dx, left + ZONE_MIN, picture.width)
  if (handle.includes('t')) top = clamp(top + dy, 0, bottom - ZONE_MIN)
  if (handle.includes('b')) bottom = clamp(bottom + dy, top + ZONE_MIN, picture.height)
  return { left, top, width: right - left, height: bottom - top }
}
