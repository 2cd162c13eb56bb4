// Window sizes and positions in logical (device-independent) or physical pixels. The host takes
// them tagged with their kind, {Logical: {...}} or {Physical: {...}}, and reports sizes and
// positions of existing windows in physical pixels. Physical values are whole pixels: a logical
// value is rounded to the nearest pixel when it is converted.

function checkScale(scaleFactor: number): void {
  if (!Number.isFinite(scaleFactor) || scaleFactor <= 0) {
    throw new RangeError(`A scale factor must be a positive number, got ${scaleFactor}`)
  }
}

function checkFinite(kind: string, values: Record<string, number>): void {
  for (const [name, value] of Object.entries(values)) {
    if (!Number.isFinite(value)) {
      throw new RangeError(`${kind} ${name} must be finite, got ${value}`)
    }
  }
}

export class LogicalSize {
  readonly type = 'Logical'
  constructor(
    readonly width: number,
    readonly height: number,
  ) {
    checkFinite('LogicalSize', { width, height })
  }

  toPhysical(scaleFactor: number): PhysicalSize {
    checkScale(scaleFactor)
    return new PhysicalSize(
      Math.round(this.width * scaleFactor),
      Math.round(this.height * scaleFactor),
    )
  }

  toLogical(): LogicalSize {
    return this
  }

  toJSON(): { Logical: { width: number; height: number } } {
    return { Logical: { width: this.width, height: this.height } }
  }
}

export class PhysicalSize {
  readonly type = 'Physical'
  constructor(
    readonly width: number,
    readonly height: number,
  ) {
    checkFinite('PhysicalSize', { width, height })
  }

  toLogical(scaleFactor: number): LogicalSize {
    checkScale(scaleFactor)
    return new LogicalSize(this.width / scaleFactor, this.height / scaleFactor)
  }

  toPhysical(): PhysicalSize {
    return this
  }

  toJSON(): { Physical: { width: number; height: number } } {
    return { Physical: { width: this.width, height: this.height } }
  }
}

export class LogicalPosition {
  readonly type = 'Logical'
  constructor(
    readonly x: number,
    readonly y: number,
  ) {
    checkFinite('LogicalPosition', { x, y })
  }

  toPhysical(scaleFactor: number): PhysicalPosition {
    checkScale(scaleFactor)
    return new PhysicalPosition(Math.round(this.x * scaleFactor), Math.round(this.y * scaleFactor))
  }

  toLogical(): LogicalPosition {
    return this
  }

  toJSON(): { Logical: { x: number; y: number } } {
    return { Logical: { x: this.x, y: this.y } }
  }
}

export class PhysicalPosition {
  readonly type = 'Physical'
  constructor(
    readonly x: number,
    readonly y: number,
  ) {
    checkFinite('PhysicalPosition', { x, y })
  }

  toLogical(scaleFactor: number): LogicalPosition {
    checkScale(scaleFactor)
    return new LogicalPosition(this.x / scaleFactor, this.y / scaleFactor)
  }

  toPhysical(): PhysicalPosition {
    return this
  }

  toJSON(): { Physical: { x: number; y: number } } {
    return { Physical: { x: this.x, y: this.y } }
  }
}

export type Size = LogicalSize | PhysicalSize
export type Position = LogicalPosition | PhysicalPosition

export type TaggedSize =
  | { Logical: { width: number; height: number } }
  | { Physical: { width: number; height: number } }
export type TaggedPosition =
  | { Logical: { x: number; y: number } }
  | { Physical: { x: number; y: number } }

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value)
}

function numbers(value: unknown, keys: readonly string[]): number[] | undefined {
  if (!isRecord(value)) return undefined
  const found = keys.map((key) => value[key])
  return found.every((item) => typeof item === 'number') ? (found as number[]) : undefined
}

/** Reads the tagged form; throws a TypeError for anything else. */
export function sizeFromJSON(value: unknown): Size {
  if (isRecord(value) && Object.keys(value).length === 1) {
    const logical = numbers(value.Logical, ['width', 'height'])
    if (logical) return new LogicalSize(logical[0]!, logical[1]!)
    const physical = numbers(value.Physical, ['width', 'height'])
    if (physical) return new PhysicalSize(physical[0]!, physical[1]!)
  }
  throw new TypeError(`Not a tagged size: ${JSON.stringify(value)}`)
}

/** Reads the tagged form; throws a TypeError for anything else. */
export function positionFromJSON(value: unknown): Position {
  if (isRecord(value) && Object.keys(value).length === 1) {
    const logical = numbers(value.Logical, ['x', 'y'])
    if (logical) return new LogicalPosition(logical[0]!, logical[1]!)
    const physical = numbers(value.Physical, ['x', 'y'])
    if (physical) return new PhysicalPosition(physical[0]!, physical[1]!)
  }
  throw new TypeError(`Not a tagged position: ${JSON.stringify(value)}`)
}
