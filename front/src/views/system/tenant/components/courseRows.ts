// The specialty tree of the course authorisation table.

import type { SpecialtyNode } from '@/api/system/tenant'
import { handleTree } from '@/utils/tree'
import type { TreeNode } from '@/utils/tree'

/** Name of the synthetic root that holds every specialty. */
export const SPECIALTY_ROOT_NAME = '专业-课程-题型'

/** The flat nodes as a tree (a node whose parent is not listed is a root) under one root {0, "专业-课程-题型"}. */
export function specialtyTree(nodes: SpecialtyNode[]): TreeNode<SpecialtyNode>[] {
  const roots = handleTree(nodes) as TreeNode<SpecialtyNode>[]
  return [{ id: 0, parentId: -1, name: SPECIALTY_ROOT_NAME, children: roots }]
}
