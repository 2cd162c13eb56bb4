// The checked products of the product picker, kept across pages: rows are matched by id.

export interface Identified {
  id?: number
}

/** The list with `row` added (once) or removed. */
export function toggled<T extends Identified>(checked: readonly T[], row: T, on: boolean): T[] {
  const rest = checked.filter((item) => item.id !== row.id)
  return on ? [...rest, row] : rest
}

export function isChecked(checked: readonly Identified[], row: Identified): boolean {
  return checked.some((item) => item.id === row.id)
}

/** The header box of a page: checked when every row is, partly when some are. */
export function headerState(checked: readonly Identified[], rows: readonly Identified[]): { all: boolean; some: boolean } {
  const count = rows.filter((row) => isChecked(checked, row)).length
  return { all: rows.length > 0 && count === rows.length, some: count > 0 && count < rows.length }
}

/** Every row of the page checked or unchecked, the other pages' choices kept. */
export function withPage<T extends Identified>(checked: readonly T[], rows: readonly T[], on: boolean): T[] {
  return rows.reduce<T[]>((list, row) => toggled(list, row, on), [...checked])
}
