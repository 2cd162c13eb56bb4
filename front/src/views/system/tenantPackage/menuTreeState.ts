// Showing stored menu ids in a check-box tree exactly as stored.

/** The part of a tree node this needs (Element Plus' tree node). */
export interface CheckNode {
  checked: boolean
  indeterminate: boolean
  childNodes: CheckNode[]
}

/**
 * After the stored ids were checked one by one with the tree unlinked, a stored parent some of
 * whose children are not stored is shown half-checked (bottom-up), so that saving the untouched
 * tree (checked keys, then half-checked keys) sends the stored ids again. Parents that are not
 * stored stay as they are.
 */
export function markPartialParents(nodes: readonly CheckNode[]): void {
  for (const node of nodes) {
    if (node.childNodes.length === 0) continue
    markPartialParents(node.childNodes)
    if (node.checked && !node.childNodes.every((child) => child.checked)) {
      node.checked = false
      node.indeterminate = true
    }
  }
}
