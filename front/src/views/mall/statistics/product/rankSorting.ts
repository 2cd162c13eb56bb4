import type { SortingField } from '@/api/mall/statistics/product'

/** The ranking's sort as the server takes it: the sorted column and its direction, or none. */
export function sortingFieldsOf(sort: { prop: string | null; order: 'ascending' | 'descending' | null }): SortingField[] {
  if (!sort.prop) return []
  return [{ field: sort.prop, order: sort.order === 'ascending' ? 'asc' : 'desc' }]
}
