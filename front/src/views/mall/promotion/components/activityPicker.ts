// What an activity kind's showcase field and table picker need: its calls and its own columns.

import type { PageResult } from '@/api/crud'
import type { ColumnSpec } from '@/components/CrudList/types'

export interface PickableActivity {
  id?: number
  name?: string
  picUrl?: string
  spuName?: string
  status?: number
  startTime?: number
  endTime?: number
  createTime?: number | string
}

export interface ActivityPickerKind<Row extends PickableActivity> {
  page: (params: object) => Promise<PageResult<Row>>
  listByIds: (ids: number[]) => Promise<Row[]>
  /** The kind's columns after "原价" (or instead of the name and time columns' neighbours). */
  columns: ColumnSpec<Row>[]
  /** False: the list has no name and time columns (the points mall). */
  nameAndTime: boolean
}

/** A cell's text: the column's formatter, else the value as text. */
export function cellText<Row extends object>(row: Row, column: ColumnSpec<Row>): string {
  const value = (row as Record<string, unknown>)[column.field]
  if (column.formatter) return column.formatter(row, value)
  return value === undefined || value === null ? '' : String(value)
}
