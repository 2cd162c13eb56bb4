// Resizing the frameless answer strip by its edges: which edge a press hits, the cursor it
// shows, and the window box a drag gives. All values in logical pixels.

import type { WindowBox } from './stripGeometry'

export type ResizeEdge = '' | 'n' | 's' | 'e' | 'w' | 'ne' | 'nw' | 'se' | 'sw'

/** How close to an edge a press must be to grab it. */
export const EDGE_GRIP = 15
/** The top edge is grabbable only this near the ends: the rest of the header drags the window. */
export const TOP_EDGE_END = 80
export const MIN_STRIP_WIDTH = 400
export const MIN_STRIP_HEIGHT = 300

/** The edge under the pointer at (x, y) of a page `width` × `height`. */
export function resizeEdgeAt(x: number, y: number, width: number, height: number): ResizeEdge {
  const nearEnd = x < TOP_EDGE_END || x > width - TOP_EDGE_END
  const vertical = y < EDGE_GRIP && nearEnd ? 'n' : y > height - EDGE_GRIP ? 's' : ''
  const horizontal = x < EDGE_GRIP ? 'w' : x > width - EDGE_GRIP ? 'e' : ''
  return `${vertical}${horizontal}` as ResizeEdge
}

const CURSORS: Readonly<Record<ResizeEdge, string>> = {
  '': 'default',
  n: 'ns-resize',
  s: 'ns-resize',
  e: 'ew-resize',
  w: 'ew-resize',
  ne: 'nesw-resize',
  sw: 'nesw-resize',
  nw: 'nwse-resize',
  se: 'nwse-resize',
}

export function cursorFor(edge: ResizeEdge): string {
  return CURSORS[edge]
}

/** One axis: growing from the far side keeps the near side put; shrinking stops at `min`. */
function resizeAxis(start: number, size: number, delta: number, fromNear: boolean, min: number) {
  if (!fromNear) return { start, size: Math.max(min, size + delta) }
  const grown = size - delta
  return grown < min ? { start: start + size - min, size: min } : { start: start + delta, size: grown }
}

/** The window after the pointer travelled (dx, dy) since the press on `edge`. */
export function resizedBox(edge: ResizeEdge, from: WindowBox, dx: number, dy: number): WindowBox {
  let { x, y, width, height } = from
  if (edge.includes('e') || edge.includes('w')) {
    const axis = resizeAxis(from.x, from.width, dx, edge.includes('w'), MIN_STRIP_WIDTH)
    x = axis.start
    width = axis.size
  }
  if (edge.includes('n') || edge.includes('s')) {
    const axis = resizeAxis(from.y, from.height, dy, edge.includes('n'), MIN_STRIP_HEIGHT)
    y = axis.start
    height = axis.size
  }
  return { x, y, width, height }
}

/** Whether the window moves as well as changes size (left or top edge). */
export function movesWindow(edge: ResizeEdge): boolean {
  return edge.includes('n') || edge.includes('w')
}
