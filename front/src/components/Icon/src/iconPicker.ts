// What the icon picker shows: the sets it offers, the set and icon a stored value names, and the
// tiles of one page of a set.

export interface IconPickerSet {
  label: string
  /** The value's prefix, colon included ("ep:"). */
  prefix: string
}

/** The sets of the picker, one tab each; their whole name lists are bundled with the front end. */
export const ICON_PICKER_SETS: readonly IconPickerSet[] = [
  { label: 'Element Plus', prefix: 'ep:' },
  { label: 'Font Awesome 4', prefix: 'fa:' },
  { label: 'Font Awesome 5 Solid', prefix: 'fa-solid:' },
]

export const ICON_PAGE_SIZE = 96
export const INITIAL_ICON = { prefix: 'ep:', name: 'add-location' } as const

/** The set prefix (up to and including the first ":") and the icon name of a value; undefined without ":". */
export function splitIconValue(value: string | undefined | null): { prefix: string; name: string } | undefined {
  const at = value?.indexOf(':') ?? -1
  if (!value || at < 0) return undefined
  return { prefix: value.slice(0, at + 1), name: value.slice(at + 1) }
}

/** The tiles of `page` (from 1): the names containing `filter`, at most one page of them. */
export function iconPage(names: readonly string[], filter: string, page: number): string[] {
  const start = ICON_PAGE_SIZE * (page - 1)
  return names.filter((name) => name.includes(filter)).slice(start, start + ICON_PAGE_SIZE)
}
