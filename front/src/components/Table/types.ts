import type { TableColumnCtx } from 'element-plus'

/** A table column: `type` "index" numbers the rows; any other option of a table column may follow. */
export interface TableColumnSchema {
  field: string
  label?: string
  type?: string
  formatter?: (row: Record<string, unknown>, column: TableColumnCtx<Record<string, unknown>>, value: unknown, index: number) => unknown
  /** Columns under a grouped header (one level of grouping). */
  children?: TableColumnSchema[]
  [option: string]: unknown
}

/** One change of `setColumn`: the property at `path` (dotted) of the column `field` becomes `value`. */
export interface TableSetPropsType {
  field: string
  path: string
  value: unknown
}

export interface Pagination {
  small?: boolean
  background?: boolean
  pagerCount?: number
  layout?: string
  pageSizes?: number[]
  disabled?: boolean
  hideOnSinglePage?: boolean
  total?: number
}

export interface TableProps {
  pageSize?: number
  currentPage?: number
  selection?: boolean
  showOverflowTooltip?: boolean
  columns?: TableColumnSchema[]
  expand?: boolean
  pagination?: Pagination
  reserveSelection?: boolean
  loading?: boolean
  reserveIndex?: boolean
  align?: 'left' | 'center' | 'right'
  headerAlign?: 'left' | 'center' | 'right'
  data?: Record<string, unknown>[]
  [key: string]: unknown
}
