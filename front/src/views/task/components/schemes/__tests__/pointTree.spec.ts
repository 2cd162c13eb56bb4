import { describe, expect, it } from 'vitest'

import type { PointNode } from '../pointTree'
import { buildPointTree, pointRows } from '../pointTree'
import { levelLabel, subtotal } from '../schemeLevels'

function shape(nodes: PointNode[]): unknown[] {
  return nodes.map((node) => (node.children.length ? { [node.label]: shape(node.children) } : node.label))
}

describe('knowledge-point tree', () => {
  it('puts children under parents, orphans at the top, siblings by orderNum', () => {
    const tree = buildPointTree([
      { spId: 1, spName: '网络', parentId: 0, orderNum: 2 },
      { spId: 2, spName: '办公', parentId: 0, orderNum: 1 },
      { spId: 3, spName: 'Excel', parentId: 2, orderNum: 5 },
      { spId: 4, spName: 'Word', parentId: 2 },
      { spId: 7, spName: '孤儿', parentId: 99, orderNum: 0 },
      { spId: 8, spName: '协议', parentId: '1', orderNum: '1' },
    ])
    expect(shape(tree)).toEqual(['孤儿', { 办公: ['Word', 'Excel'] }, { 网络: ['协议'] }])
    expect(tree[1]?.value).toBe(2)
  })

  it('makes rows whose parents lead back to themselves roots, losing none', () => {
    const tree = buildPointTree([
      { spId: 1, spName: '甲', parentId: 2 },
      { spId: 2, spName: '乙', parentId: 1 },
      { spId: 3, spName: '丙', parentId: 3 },
    ])
    expect(shape(tree)).toEqual(['甲', '乙', '丙'])
  })

  it.each([
    [[{ spId: 1, spName: '甲' }], 1],
    [{ data: [{ spId: 1, spName: '甲' }] }, 1],
    [null, 0],
    [{ list: [] }, 0],
  ])('reads the rows of %j', (reply, count) => {
    expect(pointRows(reply)).toHaveLength(count)
  })
})

describe('scheme figures', () => {
  it.each([
    ['0', '简单'],
    [1, '一般'],
    ['2', '困难'],
    [3, '全部'],
    ['4', '未知'],
    ['', '未知'],
    [null, '未知'],
  ])('difficulty %j is %s', (value, label) => {
    expect(levelLabel(value)).toBe(label)
  })

  it.each([
    [5, 2, 10],
    [5, null, 0],
    [undefined, 3, 0],
    ['4', '2.5', 10],
  ])('%j questions at %j points make %j', (count, each, total) => {
    expect(subtotal(count, each)).toBe(total)
  })
})
