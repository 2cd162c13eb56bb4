// Hot zones in the editor: dragged inside the picture, resized by eight handles that move only
// their own edges, never below 100 × 100 and never past the picture, stored at half size.

import { describe, expect, it } from 'vitest'

import { movedBox, newZone, resizedBox, toEditor, toStored, ZONE_MIN } from '../HotZoneEditDialog/hotZoneGeometry'
import type { Handle, ZoneBox } from '../HotZoneEditDialog/hotZoneGeometry'

const PICTURE = { width: 750, height: 600 }
const BOX: ZoneBox = { left: 200, top: 200, width: 200, height: 150 }

describe('resizing a hot zone', () => {
  it.each<[Handle, number, number, ZoneBox]>([
    // Each handle moves only its own edges.
    ['r', 50, 80, { left: 200, top: 200, width: 250, height: 150 }],
    ['b', 80, 50, { left: 200, top: 200, width: 200, height: 200 }],
    ['l', -50, 80, { left: 150, top: 200, width: 250, height: 150 }],
    ['t', 80, -50, { left: 200, top: 150, width: 200, height: 200 }],
    ['lt', 20, 10, { left: 220, top: 210, width: 180, height: 140 }],
    ['rb', -20, -10, { left: 200, top: 200, width: 180, height: 140 }],
    ['rt', 30, -30, { left: 200, top: 170, width: 230, height: 180 }],
    ['lb', -30, 30, { left: 170, top: 200, width: 230, height: 180 }],
    // Never below 100 × 100: the moved edge stops 100 px from the fixed one.
    ['r', -500, 0, { left: 200, top: 200, width: ZONE_MIN, height: 150 }],
    ['l', 500, 0, { left: 300, top: 200, width: ZONE_MIN, height: 150 }],
    ['t', 0, 500, { left: 200, top: 250, width: 200, height: ZONE_MIN }],
    ['lt', 500, 500, { left: 300, top: 250, width: ZONE_MIN, height: ZONE_MIN }],
    // Never past the picture.
    ['r', 900, 0, { left: 200, top: 200, width: 550, height: 150 }],
    ['b', 0, 900, { left: 200, top: 200, width: 200, height: 400 }],
    ['lt', -900, -900, { left: 0, top: 0, width: 400, height: 350 }],
  ])('handle %s dragged by (%i, %i) gives %j', (handle, dx, dy, expected) => {
    expect(resizedBox(BOX, handle, dx, dy, PICTURE)).toEqual(expected)
  })
})

describe('moving a hot zone', () => {
  it.each<[number, number, Pick<ZoneBox, 'left' | 'top'>]>([
    [50, -50, { left: 250, top: 150 }],
    [-900, -900, { left: 0, top: 0 }],
    [900, 900, { left: 550, top: 450 }],
  ])('by (%i, %i) ends at %j, inside the picture, its size kept', (dx, dy, place) => {
    expect(movedBox(BOX, dx, dy, PICTURE)).toEqual({ ...BOX, ...place })
  })
})

describe('stored hot zones', () => {
  it('are drawn at twice and stored at half their editor size', () => {
    const stored = { left: 10, top: 20, width: 50, height: 60, name: '首页', url: '/pages/index/index' }
    expect(toEditor(stored)).toEqual({ left: 20, top: 40, width: 100, height: 120, name: '首页', url: '/pages/index/index' })
    expect(toStored(toEditor(stored))).toEqual(stored)
  })

  it('a new zone is 100 × 100 at the top left, 50 × 50 in the record', () => {
    expect(newZone()).toEqual({ left: 0, top: 0, width: 100, height: 100, name: '', url: '' })
    expect(toStored(newZone())).toMatchObject({ width: 50, height: 50 })
  })
})
