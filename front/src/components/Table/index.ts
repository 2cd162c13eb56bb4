import Table from './Table.vue'

export { Table }
export type { TableExpose } from './Table.vue'
export type { Pagination, TableColumnSchema, TableProps, TableSetPropsType } from './types'
export { rowNumber } from './indexColumn'
