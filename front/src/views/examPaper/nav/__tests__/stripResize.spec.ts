import { describe, expect, it } from 'vitest'

import { cursorFor, movesWindow, resizedBox, resizeEdgeAt } from '../stripResize'

const W = 1020
const H = 320

describe('which edge a press grabs', () => {
  it.each([
    [500, 160, ''],
    [500, 5, ''], // the middle of the top edge is the header's drag handle
    [40, 5, 'n'],
    [990, 5, 'n'],
    [5, 5, 'nw'],
    [1015, 5, 'ne'],
    [500, 310, 's'],
    [5, 310, 'sw'],
    [1015, 310, 'se'],
    [5, 160, 'w'],
    [1015, 160, 'e'],
    [14, 160, 'w'],
    [15, 160, ''],
  ])('(%d, %d) → "%s"', (x, y, edge) => {
    expect(resizeEdgeAt(x, y, W, H)).toBe(edge)
  })

  it.each([
    ['n', 'ns-resize'],
    ['s', 'ns-resize'],
    ['e', 'ew-resize'],
    ['w', 'ew-resize'],
    ['ne', 'nesw-resize'],
    ['sw', 'nesw-resize'],
    ['nw', 'nwse-resize'],
    ['se', 'nwse-resize'],
    ['', 'default'],
  ] as const)('cursor of "%s" is %s', (edge, cursor) => {
    expect(cursorFor(edge)).toBe(cursor)
  })
})

describe('the window a drag gives', () => {
  const from = { x: 450, y: 710, width: 1020, height: 320 }

  it.each([
    ['e', 100, 0, { x: 450, y: 710, width: 1120, height: 320 }],
    ['e', -900, 0, { x: 450, y: 710, width: 400, height: 320 }],
    ['w', -100, 0, { x: 350, y: 710, width: 1120, height: 320 }],
    // Shrinking from the left stops at 400 with the right edge kept where it was.
    ['w', 900, 0, { x: 1070, y: 710, width: 400, height: 320 }],
    ['s', 0, 50, { x: 450, y: 710, width: 1020, height: 370 }],
    ['s', 0, -100, { x: 450, y: 710, width: 1020, height: 300 }],
    ['n', 0, -80, { x: 450, y: 630, width: 1020, height: 400 }],
    ['n', 0, 100, { x: 450, y: 730, width: 1020, height: 300 }],
    ['nw', -10, -10, { x: 440, y: 700, width: 1030, height: 330 }],
    ['se', 10, 10, { x: 450, y: 710, width: 1030, height: 330 }],
  ] as const)('"%s" by (%d, %d)', (edge, dx, dy, expected) => {
    expect(resizedBox(edge, from, dx, dy)).toEqual(expected)
  })

  it('moves the window only for the left and top edges', () => {
    expect(['n', 'w', 'nw', 'ne', 'sw'].every((e) => movesWindow(e as 'n'))).toBe(true)
    expect(['s', 'e', 'se', ''].some((e) => movesWindow(e as 's'))).toBe(false)
  })
})
