import { describe, expect, it } from 'vitest'

import { eachTree, filterTree, handleTree, handleTree2, parentChoices, treeMap, treeToString } from '../tree'
import type { TreeNode } from '../tree'

const FLAT = [
  { id: 1, parentId: 0, name: '学校' },
  { id: 2, parentId: 1, name: '信息系' },
  { id: 3, parentId: 2, name: '网络教研室' },
  { id: 4, parentId: 1, name: '机电系' },
  { id: 5, parentId: 99, name: '外部' },
]

describe('tree helpers', () => {
  it('builds roots from entries whose parent is not in the list, children in list order', () => {
    const tree = handleTree(FLAT)
    expect(tree.map((node) => node.name)).toEqual(['学校', '外部'])
    expect(tree[0]?.children?.map((node) => node.name)).toEqual(['信息系', '机电系'])
    expect(tree[0]?.children?.[0]?.children?.map((node) => node.name)).toEqual(['网络教研室'])
    expect(FLAT[0]).not.toHaveProperty('children')
  })

  it('builds from the smallest parent id, or a given root', () => {
    expect(handleTree2(FLAT).map((node) => node.name)).toEqual(['学校'])
    expect(handleTree2(FLAT, 'id', 'parentId', 'children', 1).map((node) => node.name)).toEqual(['信息系', '机电系'])
  })

  it('filters a tree keeping the parents of matches', () => {
    const kept = filterTree(handleTree(FLAT), (node) => node.name === '网络教研室')
    expect(kept).toHaveLength(1)
    expect(kept[0]?.name).toBe('学校')
    expect(kept[0]?.children?.map((node) => node.name)).toEqual(['信息系'])
    expect(kept[0]?.children?.[0]?.children?.map((node) => node.name)).toEqual(['网络教研室'])
  })

  it('maps every node and walks every node with its parent', () => {
    const mapped = treeMap(handleTree(FLAT), (node) => ({ label: node.name }))
    expect(mapped[0]?.children?.[0]?.children?.[0]).toEqual({ label: '网络教研室' })
    const pairs: string[] = []
    eachTree(handleTree(FLAT), (node, parent) => pairs.push(`${parent?.name ?? '-'}>${node.name}`))
    expect(pairs).toEqual(['->学校', '学校>信息系', '信息系>网络教研室', '学校>机电系', '->外部'])
  })

  it('gives the path of a node as names joined by " / "', () => {
    expect(treeToString(handleTree(FLAT), 3)).toBe('学校 / 信息系 / 网络教研室')
    expect(treeToString(handleTree(FLAT), 42)).toBe('')
  })
})

describe('parentChoices', () => {
  const disabledIds = (nodes: readonly TreeNode[]): number[] =>
    nodes.flatMap((node) => [...(node.disabled ? [node.id as number] : []), ...disabledIds(node.children ?? [])])

  it.each([
    ['a new record disables nothing', undefined, []],
    ['a leaf disables itself', 3, [3]],
    ['an inner node disables its branch', 2, [2, 3]],
    ['a root disables the whole tree below it', 1, [1, 2, 3, 4]],
  ])('%s', (_case, ownId, disabled) => {
    const choices = parentChoices(FLAT.slice(0, 4), { id: 0, name: '主类目' }, ownId)
    expect(choices).toHaveLength(1)
    expect(choices[0]).toMatchObject({ id: 0, name: '主类目' })
    expect(disabledIds(choices).sort()).toEqual(disabled)
  })
})
