import { describe, expect, it } from 'vitest'

import type { SpecialtyRow, WrongQuestion } from '@/api/exam/wrongBook'

import { ALL_FILTER, filterRecords, specialtyTree } from '../specialtyFilter'

const ROWS: SpecialtyRow[] = [
  { id: 1, name: '计算机应用', parentId: 0 },
  { id: 2, name: '办公软件', parentId: 1 },
  { id: 3, name: '程序设计', parentId: 1 },
  { id: 5, name: '表格处理', parentId: 2 },
  { id: 4, name: '网络技术', parentId: 0 },
]

const RECORDS: WrongQuestion[] = [
  { id: 'a', specialtyId: 1 },
  { id: 'b', specialty_id: '2' },
  { id: 'c', subjectId: 5 },
  { id: 'd', subject_id: 4 },
  // Named only: no id field at all.
  { id: 'e', specialtyName: '表格处理' },
  { id: 'f', specialty_name: '网络技术' },
  { id: 'g', subject_name: '程序设计' },
  { id: 'h', specialtyName: '美术' },
]

const ids = (records: WrongQuestion[]) => records.map((record) => record.id)

describe('the specialty filter', () => {
  it.each([
    [ALL_FILTER, ['a', 'b', 'c', 'd', 'e', 'f', 'g', 'h']],
    ['1', ['a', 'b', 'c', 'e', 'g']],
    ['2', ['b', 'c', 'e']],
    ['5', ['c', 'e']],
    ['3', ['g']],
    ['4', ['d', 'f']],
    ['99', []],
  ])('node %s lets through %j', (filter, expected) => {
    expect(ids(filterRecords(RECORDS, filter, ROWS))).toEqual(expected)
  })

  it('walks a cycle in the rows once', () => {
    const cyclic: SpecialtyRow[] = [
      { id: 1, name: 'x', parentId: 2 },
      { id: 2, name: 'y', parentId: 1 },
    ]
    expect(ids(filterRecords([{ id: 'r', specialtyName: 'y' }], '1', cyclic))).toEqual(['r'])
  })
})

describe('the specialty tree', () => {
  it('puts "全部" first, then the top rows with their children, each with its count', () => {
    expect(specialtyTree(ROWS, RECORDS)).toEqual([
      { id: ALL_FILTER, label: '全部 (8)', children: [] },
      {
        id: '1',
        label: '计算机应用 (5)',
        children: [
          {
            id: '2',
            label: '办公软件 (3)',
            children: [{ id: '5', label: '表格处理 (2)', children: [] }],
          },
          { id: '3', label: '程序设计 (1)', children: [] },
        ],
      },
      { id: '4', label: '网络技术 (2)', children: [] },
    ])
  })
})
