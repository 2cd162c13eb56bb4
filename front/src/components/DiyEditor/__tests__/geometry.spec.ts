import { describe, expect, it } from 'vitest'
import { NavigationBar, copyComponent } from '../catalogue'
import { AreaChooser, areaBetween, areasOverlap, type MagicCubeArea } from '../magicCube'
import { cellBox, previewedGrid } from '../navigationBarCells'

describe('navigation-bar cells', () => {
  it.each([
    [true, 6, 209 / 6],
    [false, 8, 285 / 8],
  ])('previewMp %s previews %i cells of %f px', (previewMp, count, cellWidth) => {
    const bar = copyComponent(NavigationBar).property
    bar.mpCells = [{ type: 'text', left: 0, width: 1 }]
    bar.otherCells = [{ type: 'image', left: 1, width: 2 }]
    bar._local.previewMp = previewMp
    const grid = previewedGrid(bar)
    expect(grid.count).toBe(count)
    expect(grid.cellWidth).toBeCloseTo(cellWidth, 10)
    expect(grid.cells).toBe(previewMp ? bar.mpCells : bar.otherCells)
  })

  it.each([
    // left, width, cell width → box left, box width
    [0, 1, 30, 10, 30],
    [0, 6, 30, 10, 230],
    [2, 3, 30, 90, 110],
    [5, 1, 285 / 8, 5 * (285 / 8) + 60, 285 / 8],
  ])('a cell at %i spanning %i cells of %f px is drawn at %f px, %f px wide', (left, width, cellWidth, boxLeft, boxWidth) => {
    const box = cellBox({ left, width }, cellWidth)
    expect(box.left).toBeCloseTo(boxLeft, 10)
    expect(box.width).toBeCloseTo(boxWidth, 10)
  })
})

describe('magic-cube areas', () => {
  it.each([
    [{ row: 0, col: 0 }, { row: 0, col: 0 }, { left: 0, top: 0, right: 0, bottom: 0, width: 1, height: 1 }],
    [{ row: 1, col: 1 }, { row: 2, col: 3 }, { left: 1, top: 1, right: 3, bottom: 2, width: 3, height: 2 }],
    [{ row: 3, col: 3 }, { row: 0, col: 2 }, { left: 2, top: 0, right: 3, bottom: 3, width: 2, height: 4 }],
  ])('cells %j and %j span %j (inclusive end cells)', (a, b, area) => {
    expect(areaBetween(a, b)).toEqual(area)
  })

  const placed = areaBetween({ row: 0, col: 0 }, { row: 1, col: 1 })
  it.each([
    [areaBetween({ row: 1, col: 1 }, { row: 3, col: 3 }), true],
    [areaBetween({ row: 0, col: 2 }, { row: 1, col: 3 }), false],
    [areaBetween({ row: 2, col: 0 }, { row: 3, col: 0 }), false],
  ])('%j overlaps the 2 × 2 corner: %s', (area, overlaps) => {
    expect(areasOverlap(area, placed)).toBe(overlaps)
    expect(areasOverlap(placed, area)).toBe(overlaps)
  })

  function chooser(areas: MagicCubeArea[] = [placed]) {
    return new AreaChooser(() => areas)
  }

  it('gives the area on the second click and ends the choice', () => {
    const choice = chooser()
    expect(choice.click({ row: 2, col: 1 })).toBeUndefined()
    expect(choice.marked).toEqual(areaBetween({ row: 2, col: 1 }, { row: 2, col: 1 }))
    choice.hover({ row: 3, col: 3 })
    expect(choice.marked).toEqual(areaBetween({ row: 2, col: 1 }, { row: 3, col: 3 }))
    expect(choice.click({ row: 3, col: 3 })).toEqual({ left: 1, top: 2, right: 3, bottom: 3, width: 3, height: 2 })
    expect(choice.marked).toBeUndefined()
  })

  it('abandons the choice when the hovered rectangle crosses a placed area', () => {
    const choice = chooser()
    choice.click({ row: 2, col: 2 })
    choice.hover({ row: 0, col: 1 })
    expect(choice.marked).toBeUndefined()
    // The next click starts a new area rather than finishing the abandoned one.
    expect(choice.click({ row: 3, col: 3 })).toBeUndefined()
    expect(choice.marked).toEqual(areaBetween({ row: 3, col: 3 }, { row: 3, col: 3 }))
  })

  it('abandons the choice when the pointer enters a placed area', () => {
    const choice = chooser()
    choice.click({ row: 3, col: 0 })
    choice.hoverArea()
    expect(choice.marked).toBeUndefined()
  })

  it('gives no area that would overlap a placed one, even without hovering', () => {
    const choice = chooser()
    choice.click({ row: 0, col: 3 })
    expect(choice.click({ row: 3, col: 0 })).toBeUndefined()
  })

  it('starts no area on a cell of a placed area', () => {
    const choice = chooser()
    expect(choice.click({ row: 1, col: 1 })).toBeUndefined()
    expect(choice.marked).toBeUndefined()
  })
})
