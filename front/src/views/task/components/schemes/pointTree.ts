// The knowledge-point tree of the scheme dialog, built from the server's flat list.

import type { KnowledgePointRow } from '@/api/exam/scheme'

export interface PointNode {
  label: string
  value: string | number
  children: PointNode[]
}

function order(row: KnowledgePointRow): number {
  const value = Number(row.orderNum ?? 0)
  return Number.isFinite(value) ? value : 0
}

/**
 * Children under their parents, every row without a parent in the list a root, siblings (and
 * roots) by `orderNum` ascending (missing counts 0). A row whose parents lead back to itself is a
 * root too, so no point is lost.
 */
export function buildPointTree(rows: readonly KnowledgePointRow[]): PointNode[] {
  const byId = new Map<string, KnowledgePointRow>()
  for (const row of rows) byId.set(String(row.spId), row)

  function parentOf(row: KnowledgePointRow): KnowledgePointRow | undefined {
    if (row.parentId === undefined || row.parentId === null) return undefined
    const parent = byId.get(String(row.parentId))
    if (!parent) return undefined
    const seen = new Set<KnowledgePointRow>([row])
    for (let up: KnowledgePointRow | undefined = parent; up; ) {
      if (seen.has(up)) return undefined
      seen.add(up)
      up = up.parentId === undefined || up.parentId === null ? undefined : byId.get(String(up.parentId))
    }
    return parent
  }

  const sorted = [...rows].sort((a, b) => order(a) - order(b))
  const nodes = new Map<KnowledgePointRow, PointNode>()
  for (const row of sorted) nodes.set(row, { label: row.spName, value: row.spId, children: [] })
  const roots: PointNode[] = []
  for (const row of sorted) {
    const node = nodes.get(row)!
    const parent = parentOf(row)
    if (parent) nodes.get(parent)!.children.push(node)
    else roots.push(node)
  }
  return roots
}

/** The rows of a reply that is a list, or an object whose `data` is the list. */
export function pointRows(reply: unknown): KnowledgePointRow[] {
  if (Array.isArray(reply)) return reply as KnowledgePointRow[]
  if (reply && typeof reply === 'object' && Array.isArray((reply as { data?: unknown }).data)) {
    return (reply as { data: KnowledgePointRow[] }).data
  }
  return []
}
