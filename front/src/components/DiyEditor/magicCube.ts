// Areas of the magic-cube grid (also the navigation bar's cells, a grid of one row).
//
// Cells are counted from 0. `right` and `bottom` are the area's last cells, inclusive: an area of
// one cell has left = right and top = bottom, so width = right − left + 1 and
// height = bottom − top + 1.

export interface MagicCubeArea {
  left: number
  top: number
  right: number
  bottom: number
  width: number
  height: number
}

export interface GridCell {
  row: number
  col: number
}

/** The area spanned by two cells, in whichever order they were chosen. */
export function areaBetween(a: GridCell, b: GridCell): MagicCubeArea {
  const left = Math.min(a.col, b.col)
  const right = Math.max(a.col, b.col)
  const top = Math.min(a.row, b.row)
  const bottom = Math.max(a.row, b.row)
  return { left, top, right, bottom, width: right - left + 1, height: bottom - top + 1 }
}

/** Whether two areas share at least one cell. */
export function areasOverlap(a: MagicCubeArea, b: MagicCubeArea): boolean {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom
}

/** Whether a cell lies inside an area. */
export function areaContains(area: MagicCubeArea, cell: GridCell): boolean {
  return cell.col >= area.left && cell.col <= area.right && cell.row >= area.top && cell.row <= area.bottom
}

/**
 * Choosing a new area with two clicks: the first click starts it, moving over cells spans the
 * rectangle from the start cell, a rectangle that overlaps a placed area (or hovering a placed area)
 * abandons the choice, and the second click gives the area.
 */
export class AreaChooser {
  private start: GridCell | undefined
  private spanned: MagicCubeArea | undefined

  constructor(private readonly placed: () => readonly MagicCubeArea[]) {}

  /** The rectangle marked while choosing; undefined when nothing is being chosen. */
  get marked(): MagicCubeArea | undefined {
    return this.spanned
  }

  /** A click on a free cell: starts an area, or gives the finished one on the second click. */
  click(cell: GridCell): MagicCubeArea | undefined {
    if (this.start === undefined) {
      if (this.placed().some((area) => areaContains(area, cell))) return undefined
      this.start = cell
      this.spanned = areaBetween(cell, cell)
      return undefined
    }
    const area = areaBetween(this.start, cell)
    this.cancel()
    return this.placed().some((placed) => areasOverlap(placed, area)) ? undefined : area
  }

  /** The pointer over a cell while choosing. */
  hover(cell: GridCell): void {
    if (this.start === undefined) return
    const area = areaBetween(this.start, cell)
    if (this.placed().some((placed) => areasOverlap(placed, area))) this.cancel()
    else this.spanned = area
  }

  /** The pointer over a placed area ends a started choice. */
  hoverArea(): void {
    this.cancel()
  }

  cancel(): void {
    this.start = undefined
    this.spanned = undefined
  }
}
