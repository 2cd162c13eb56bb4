// Geometry of the navigation bar's cells in the phone preview.

import type { NavigationBarCell, NavigationBarProperty } from './catalogue/frame'

/** The mini-program leaves room for its capsule buttons: 6 cells over 209 px; other clients 8 over 285 px. */
export const CELL_GRIDS = {
  mp: { count: 6, span: 209 },
  other: { count: 8, span: 285 },
} as const

/** Gap between cells and before the first one, in px. */
const CELL_GAP = 10

export interface CellGrid {
  count: number
  /** Width of one cell in px. */
  cellWidth: number
  cells: NavigationBarCell[]
}

/** The cell set the designer previews, chosen by `_local.previewMp`. */
export function previewedGrid(bar: NavigationBarProperty): CellGrid {
  const grid = bar._local?.previewMp === false ? CELL_GRIDS.other : CELL_GRIDS.mp
  const cells = bar._local?.previewMp === false ? bar.otherCells : bar.mpCells
  return { count: grid.count, cellWidth: grid.span / grid.count, cells: cells ?? [] }
}

/** Where a cell is drawn: left × cell width + 10 × (left + 1), width × cell width + 10 × (width − 1). */
export function cellBox(cell: Pick<NavigationBarCell, 'left' | 'width'>, cellWidth: number): { left: number; width: number } {
  return {
    left: cell.left * cellWidth + CELL_GAP * (cell.left + 1),
    width: cell.width * cellWidth + CELL_GAP * (cell.width - 1),
  }
}
