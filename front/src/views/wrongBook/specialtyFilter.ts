// Filtering the wrong questions by a node of the specialty tree: the node and all its
// descendants, matched by id or, for records that carry no ids, by name.

import type { SpecialtyRow, WrongQuestion } from '@/api/exam/wrongBook'

export const ALL_FILTER = '全部'

export type FilterValue = typeof ALL_FILTER | string

const ID_FIELDS = ['specialtyId', 'specialty_id', 'subjectId', 'subject_id'] as const
const NAME_FIELDS = ['specialtyName', 'specialty_name', 'subjectName', 'subject_name'] as const

interface NodeSet {
  ids: Set<string>
  names: Set<string>
}

/** The node with id `rootId` and everything below it (a cycle in the rows is walked once). */
function nodeSet(rootId: string, rows: readonly SpecialtyRow[]): NodeSet {
  const ids = new Set<string>()
  const names = new Set<string>()
  const pending = [rootId]
  while (pending.length > 0) {
    const id = pending.pop() as string
    if (ids.has(id)) continue
    ids.add(id)
    for (const row of rows) {
      if (String(row.id) === id) names.add(row.name)
      if (String(row.parentId) === id) pending.push(String(row.id))
    }
  }
  return { ids, names }
}

function matches(record: WrongQuestion, set: NodeSet): boolean {
  const byId = ID_FIELDS.some((field) => {
    const value = record[field]
    return value !== undefined && value !== null && value !== '' && set.ids.has(String(value))
  })
  if (byId) return true
  return NAME_FIELDS.some((field) => {
    const value = record[field]
    return typeof value === 'string' && set.names.has(value)
  })
}

/** The records that the filter (ALL_FILTER or a specialty id) lets through. */
export function filterRecords(
  records: readonly WrongQuestion[],
  filter: FilterValue,
  rows: readonly SpecialtyRow[],
): WrongQuestion[] {
  if (filter === ALL_FILTER) return [...records]
  const set = nodeSet(String(filter), rows)
  return records.filter((record) => matches(record, set))
}

/** A node of the tree the page shows. */
export interface SpecialtyTreeNode {
  /** ALL_FILTER for the first node, else the specialty id as text. */
  id: string
  label: string
  children: SpecialtyTreeNode[]
}

function nodeLabel(name: string, count: number): string {
  return `${name} (${count})`
}

/**
 * "全部" with the number of all records, then the top specialties (`parentId` 0) each with their
 * children, recursively; every label carries the count of the records its filter lets through.
 */
export function specialtyTree(
  rows: readonly SpecialtyRow[],
  records: readonly WrongQuestion[],
): SpecialtyTreeNode[] {
  const seen = new Set<string>()
  const build = (row: SpecialtyRow): SpecialtyTreeNode => {
    const id = String(row.id)
    seen.add(id)
    const children = rows
      .filter((child) => String(child.parentId) === id && !seen.has(String(child.id)))
      .map(build)
    return { id, label: nodeLabel(row.name, filterRecords(records, id, rows).length), children }
  }
  const top = rows.filter((row) => String(row.parentId) === '0').map(build)
  return [{ id: ALL_FILTER, label: nodeLabel(ALL_FILTER, records.length), children: [] }, ...top]
}
