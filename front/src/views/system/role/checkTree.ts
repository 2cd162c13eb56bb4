// The check-box trees of the role dialogs (menus, departments): what a role has stored is shown
// exactly as stored, and the switches check, uncheck, expand and fold the whole tree.

import type { TreeInstance } from 'element-plus'
import { nextTick, ref, shallowRef } from 'vue'

import type { TreeNode } from '@/utils/tree'
import { handleTree } from '@/utils/tree'

export interface TreeEntry {
  id: number
  parentId: number
  name: string
}

export function useCheckTree() {
  const treeRef = shallowRef<TreeInstance>()
  const options = ref<TreeNode<TreeEntry>[]>([])
  /** Bound to the tree's check-strictly: true while stored keys are set, so no parent is recomputed. */
  const strictly = ref(false)
  let entries: TreeEntry[] = []

  /** Builds the tree from a flat list by id and parentId. */
  async function setEntries(list: readonly TreeEntry[]): Promise<void> {
    entries = [...list]
    options.value = handleTree(entries)
    await nextTick()
  }

  /**
   * Checks exactly `keys`: parents are neither added when all their children are stored nor
   * dropped when only some are, and a stored parent checks no child that was not stored. After
   * that the tree links parents and children again unless `linked` is false.
   */
  async function setStoredKeys(keys: readonly number[], linked = true): Promise<void> {
    strictly.value = true
    await nextTick()
    treeRef.value?.setCheckedKeys([...keys])
    strictly.value = !linked
    await nextTick()
  }

  /** The template's ref callback of the tree. */
  function bindTree(element: unknown): void {
    treeRef.value = (element ?? undefined) as TreeInstance | undefined
  }

  function checkAll(checked: boolean): void {
    treeRef.value?.setCheckedNodes(checked ? (entries as never[]) : [])
  }

  function expandAll(expanded: boolean): void {
    const nodes = treeRef.value?.store.nodesMap ?? {}
    for (const node of Object.values(nodes)) node.expanded = expanded
  }

  function checkedKeys(withHalfChecked: boolean): number[] {
    const tree = treeRef.value
    if (!tree) return []
    const checked = tree.getCheckedKeys(false) as number[]
    return withHalfChecked ? [...checked, ...(tree.getHalfCheckedKeys() as number[])] : checked
  }

  return { bindTree, options, strictly, setEntries, setStoredKeys, checkAll, expandAll, checkedKeys }
}

export type CheckTree = ReturnType<typeof useCheckTree>
