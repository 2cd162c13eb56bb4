// Which parts of the generate form a table's settings show.

/** Template codes with fields of their own: the tree, and the sub-table joined to a master. */
export const TEMPLATE = { TREE: 2, SUB: 15 } as const

/** The custom path (genType "1"), the tree fields (template 2), the master-table fields (template 15). */
export function generateFieldsShown(table: { genType?: string | null; templateType?: number | null }): {
  genPath: boolean
  tree: boolean
  sub: boolean
} {
  return {
    genPath: table.genType === '1',
    tree: table.templateType === TEMPLATE.TREE,
    sub: table.templateType === TEMPLATE.SUB,
  }
}
