// Checks of the shape of host replies. A reply of the wrong shape is a fault of the host or of the
// argument conventions; it is reported as a HostError rather than passed on as if it were valid.

import { HostError } from './core'

function mismatch(command: string, expected: string, value: unknown): HostError {
  let shown: string
  try {
    shown = value instanceof Uint8Array ? `${value.byteLength} raw bytes` : JSON.stringify(value)
  } catch {
    shown = String(value)
  }
  const text = `Unexpected reply to ${command}: expected ${expected}, got ${shown}`
  return new HostError(command, text)
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value)
}

export function expectBoolean(command: string, value: unknown): boolean {
  if (typeof value !== 'boolean') throw mismatch(command, 'a boolean', value)
  return value
}

export function expectString(command: string, value: unknown): string {
  if (typeof value !== 'string') throw mismatch(command, 'a text', value)
  return value
}

export function expectNullableString(command: string, value: unknown): string | null {
  if (value !== null && typeof value !== 'string') throw mismatch(command, 'a text or null', value)
  return value
}

export function expectNumber(command: string, value: unknown): number {
  if (typeof value !== 'number' || !Number.isFinite(value)) {
    throw mismatch(command, 'a number', value)
  }
  return value
}

export function expectBytes(command: string, value: unknown): Uint8Array {
  if (!(value instanceof Uint8Array)) throw mismatch(command, 'raw bytes', value)
  return value
}

export function expectStringArray(command: string, value: unknown): string[] {
  if (!Array.isArray(value) || !value.every((item) => typeof item === 'string')) {
    throw mismatch(command, 'a list of texts', value)
  }
  return value as string[]
}

/** A record whose listed members are all finite numbers. */
export function expectNumbers<K extends string>(
  command: string,
  value: unknown,
  keys: readonly K[],
): Record<K, number> {
  if (
    !isRecord(value) ||
    !keys.every((key) => typeof value[key] === 'number' && Number.isFinite(value[key]))
  ) {
    throw mismatch(command, `{${keys.join(', ')}} as numbers`, value)
  }
  return value as Record<K, number>
}

/** A list of records whose listed members have the given primitive types. */
export function expectRecords<T>(
  command: string,
  value: unknown,
  members: Readonly<Record<keyof T & string, 'string' | 'boolean' | 'number'>>,
): T[] {
  const entries = Object.entries(members) as [string, string][]
  if (
    !Array.isArray(value) ||
    !value.every(
      (item) => isRecord(item) && entries.every(([key, type]) => typeof item[key] === type),
    )
  ) {
    const shape = entries.map(([key, type]) => `${key}: ${type}`).join(', ')
    throw mismatch(command, `a list of {${shape}}`, value)
  }
  return value as T[]
}
