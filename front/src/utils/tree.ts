// Tree helpers of the console: flat lists with `id` and `parentId` become trees for tree tables,
// tree selects and cascaders.

/** Field names of tree widgets. */
export const defaultProps = {
  children: 'children',
  label: 'name',
  value: 'id',
  isLeaf: 'leaf',
  emitPath: false,
} as const

export type TreeNode<T extends object = Record<string, unknown>> = T & { children?: TreeNode<T>[] }

type Row = Record<string, unknown>

/**
 * Builds a tree from a flat list: roots are the entries whose parent is not in the list; each
 * entry's children (in list order) go under `children`. The entries are copied, not changed.
 */
export function handleTree<T extends object>(
  data: readonly T[],
  id = 'id',
  parentId = 'parentId',
  children = 'children',
): TreeNode<T>[] {
  const nodes = data.map((entry) => ({ ...entry }) as Row)
  const byId = new Map<unknown, Row>()
  for (const node of nodes) byId.set(node[id], node)
  const roots: Row[] = []
  for (const node of nodes) {
    const parent = byId.get(node[parentId])
    if (parent && parent !== node) {
      const list = (parent[children] as Row[] | undefined) ?? []
      list.push(node)
      parent[children] = list
    } else {
      roots.push(node)
    }
  }
  return roots as TreeNode<T>[]
}

/**
 * Builds a tree whose root level is the entries with `rootId` as parent, or, without it, with the
 * smallest `parentId` of the list.
 */
export function handleTree2<T extends object>(
  data: readonly T[],
  id = 'id',
  parentId = 'parentId',
  children = 'children',
  rootId?: number | string,
): TreeNode<T>[] {
  const rows = data as readonly Row[]
  const root =
    rootId ??
    rows.reduce<number | undefined>((smallest, row) => {
      const value = Number(row[parentId])
      return Number.isFinite(value) && (smallest === undefined || value < smallest) ? value : smallest
    }, undefined)
  const build = (parent: unknown): Row[] =>
    rows
      .filter((row) => String(row[parentId]) === String(parent))
      .map((row) => {
        const node: Row = { ...row }
        const below = build(row[id])
        if (below.length > 0) node[children] = below
        return node
      })
  return build(root) as TreeNode<T>[]
}

/** The tree cut down to the nodes that match `keep` and their ancestors. */
export function filterTree<T extends object>(
  tree: readonly TreeNode<T>[],
  keep: (node: TreeNode<T>) => boolean,
  children = 'children',
): TreeNode<T>[] {
  const result: TreeNode<T>[] = []
  for (const node of tree) {
    const below = ((node as Row)[children] as TreeNode<T>[] | undefined) ?? []
    const kept = filterTree(below, keep, children)
    if (keep(node) || kept.length > 0) {
      const copy = { ...node } as Row
      if (below.length > 0) copy[children] = kept
      result.push(copy as TreeNode<T>)
    }
  }
  return result
}

/** A new tree with every node replaced by `map(node)`; the mapped nodes get the mapped children. */
export function treeMap<T extends object, R extends object>(
  tree: readonly TreeNode<T>[],
  map: (node: TreeNode<T>) => R,
  children = 'children',
): TreeNode<R>[] {
  return tree.map((node) => {
    const mapped = { ...map(node) } as Row
    const below = (node as Row)[children] as TreeNode<T>[] | undefined
    if (below) mapped[children] = treeMap(below, map, children)
    return mapped as TreeNode<R>
  })
}

/** Calls `visit` for every node, depth first, with its parent (undefined for roots). */
export function eachTree<T extends object>(
  tree: readonly TreeNode<T>[],
  visit: (node: TreeNode<T>, parent: TreeNode<T> | undefined) => void,
  children = 'children',
  parent?: TreeNode<T>,
): void {
  for (const node of tree) {
    visit(node, parent)
    const below = (node as Row)[children] as TreeNode<T>[] | undefined
    if (below) eachTree(below, visit, children, node)
  }
}

/** The names from the root down to the node with `nodeId`, joined by " / "; "" when not found. */
export function treeToString<T extends object>(
  tree: readonly TreeNode<T>[],
  nodeId: unknown,
  { id = 'id', label = 'name', children = 'children' } = {},
): string {
  const walk = (nodes: readonly TreeNode<T>[], path: string[]): string[] | undefined => {
    for (const node of nodes) {
      const row = node as Row
      const here = [...path, String(row[label] ?? '')]
      if (row[id] === nodeId) return here
      const below = row[children] as TreeNode<T>[] | undefined
      const found = below ? walk(below, here) : undefined
      if (found) return found
    }
    return undefined
  }
  return walk(tree, [])?.join(' / ') ?? ''
}

/**
 * The choices of a parent picker for the record `ownId`: the tree under one root entry (e.g.
 * {id: 0, name: "主类目"}) with the record and its whole branch disabled, since a record placed
 * below itself would leave the tree. A new record (no id) disables nothing.
 */
export function parentChoices<T extends object>(
  rows: readonly T[],
  root: Record<string, unknown>,
  ownId: unknown,
  { id = 'id', parentId = 'parentId' } = {},
): TreeNode<Row>[] {
  const tree = handleTree(rows as readonly Row[], id, parentId)
  const mark = (nodes: readonly TreeNode<Row>[], inOwnBranch: boolean): TreeNode<Row>[] =>
    nodes.map((node) => {
      const disabled = inOwnBranch || (ownId !== undefined && ownId !== null && node[id] === ownId)
      const marked: TreeNode<Row> = { ...node, disabled }
      if (node.children) marked.children = mark(node.children, disabled)
      return marked
    })
  return [{ ...root, children: mark(tree, false) }]
}
