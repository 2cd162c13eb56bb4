// What the product showcase field holds and emits: one id with limit 1 (0 when empty), else a list.

import type { Identified } from './pickState'

export type ShowcaseValue = number | number[] | undefined | null

/** The ids of the field's value: a single id becomes a one-element list; empty or 0 gives []. */
export function idsOfValue(value: ShowcaseValue): number[] {
  if (Array.isArray(value)) return value.filter((id) => id !== 0)
  return value === undefined || value === null || value === 0 ? [] : [value]
}

/** The shown products must be read again when none is shown or one shown is no longer chosen. */
export function needsReload(shown: readonly Identified[], ids: readonly number[]): boolean {
  return shown.length === 0 || shown.some((spu) => spu.id === undefined || !ids.includes(spu.id))
}

/** The value to emit after a choice or a removal. */
export function valueOfShown(shown: readonly Identified[], limit: number | undefined): number | number[] {
  return limit === 1 ? (shown[0]?.id ?? 0) : shown.map((spu) => spu.id ?? 0)
}

/** Whether the add tile shows: not disabled, and fewer products than the limit. */
export function canAdd(shownCount: number, limit: number | undefined, disabled: boolean): boolean {
  return !disabled && (limit === undefined || shownCount < limit)
}
