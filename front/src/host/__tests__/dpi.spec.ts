import { describe, expect, it } from 'vitest'

import {
  LogicalPosition,
  LogicalSize,
  PhysicalPosition,
  PhysicalSize,
  positionFromJSON,
  sizeFromJSON,
} from '../dpi'

describe('sizes', () => {
  it.each([
    [1020, 320, 1, 1020, 320],
    [1020, 320, 1.25, 1275, 400],
    [1020, 320, 1.5, 1530, 480],
    [333, 101, 1.5, 500, 152], // 499.5 and 151.5 round to the nearest pixel
    [720, 300, 2, 1440, 600],
  ])('%i × %i logical at scale %f is %i × %i physical', (w, h, scale, pw, ph) => {
    const physical = new LogicalSize(w, h).toPhysical(scale)
    expect(physical).toBeInstanceOf(PhysicalSize)
    expect([physical.width, physical.height]).toEqual([pw, ph])
  })

  it.each([
    [1530, 480, 1.5, 1020, 320],
    [2040, 640, 2, 1020, 320],
    [101, 51, 2, 50.5, 25.5],
  ])('%i × %i physical at scale %f is %f × %f logical', (pw, ph, scale, w, h) => {
    const logical = new PhysicalSize(pw, ph).toLogical(scale)
    expect(logical).toBeInstanceOf(LogicalSize)
    expect([logical.width, logical.height]).toEqual([w, h])
  })

  it('serialises to the tagged form and reads it back', () => {
    expect(JSON.stringify(new LogicalSize(1280, 720))).toBe(
      '{"Logical":{"width":1280,"height":720}}',
    )
    expect(new PhysicalSize(3, 4).toJSON()).toEqual({ Physical: { width: 3, height: 4 } })
    expect(sizeFromJSON({ Physical: { width: 3, height: 4 } })).toEqual(new PhysicalSize(3, 4))
    expect(sizeFromJSON({ Logical: { width: 5, height: 6 } })).toEqual(new LogicalSize(5, 6))
  })

  it.each([
    [{ width: 1, height: 2 }],
    [{ Logical: { width: 1 } }],
    [{ Logical: { width: 1, height: 2 }, Physical: { width: 1, height: 2 } }],
    [{ Pixels: { width: 1, height: 2 } }],
    [null],
  ])('refuses %j as a tagged size', (value) => {
    expect(() => sizeFromJSON(value)).toThrow(TypeError)
  })
})

describe('positions', () => {
  it('convert both ways and keep their kind', () => {
    const physical = new LogicalPosition(450, 710).toPhysical(1.25)
    expect([physical.x, physical.y]).toEqual([563, 888]) // 562.5 rounds up
    const logical = new PhysicalPosition(900, 1420).toLogical(2)
    expect([logical.x, logical.y]).toEqual([450, 710])
    expect(logical.toLogical()).toBe(logical)
    expect(physical.toPhysical()).toBe(physical)
    expect(new LogicalPosition(-10, 0).toPhysical(2)).toEqual(new PhysicalPosition(-20, 0))
  })

  it('serialise to the tagged form and read it back', () => {
    expect(new LogicalPosition(1, 2).toJSON()).toEqual({ Logical: { x: 1, y: 2 } })
    expect(positionFromJSON({ Physical: { x: 7, y: 8 } })).toEqual(new PhysicalPosition(7, 8))
    expect(() => positionFromJSON({ Physical: { x: '7', y: 8 } })).toThrow(TypeError)
  })
})

describe('invalid values', () => {
  it.each([0, -1, Number.NaN, Number.POSITIVE_INFINITY])('refuses the scale factor %f', (scale) => {
    expect(() => new LogicalSize(1, 1).toPhysical(scale)).toThrow(RangeError)
    expect(() => new PhysicalPosition(1, 1).toLogical(scale)).toThrow(RangeError)
  })

  it('refuses coordinates that are not finite', () => {
    expect(() => new LogicalSize(Number.NaN, 1)).toThrow('LogicalSize width must be finite')
    expect(() => new PhysicalPosition(0, Number.POSITIVE_INFINITY)).toThrow(RangeError)
  })
})
