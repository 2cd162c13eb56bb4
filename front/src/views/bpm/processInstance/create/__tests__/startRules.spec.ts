import { describe, expect, it } from 'vitest'

import { CandidateStrategy, NodeType } from '@/components/SimpleProcessDesignerV2'

import type { ActivityNode } from '../../detail/timelineRules'
import {
  activeSectionIndex,
  categorySections,
  choicesForPath,
  filterDefinitions,
  firstUnchosenNode,
  leaveDays,
  startUserSelectNodes,
  valuesOfFields,
} from '../startRules'

const DEFINITIONS = [
  { id: 'd1', name: 'Leave 请假', category: 'oa' },
  { id: 'd2', name: '实训室借用', category: 'lab' },
  { id: 'd3', name: '报销', category: 'oa' },
]
const CATEGORIES = [
  { code: 'lab', name: '实训管理' },
  { code: 'hr', name: '人事' },
  { code: 'oa', name: '办公' },
]

function node(id: string, candidateStrategy: number, name = id): ActivityNode {
  return { id, name, nodeType: NodeType.USER_TASK_NODE, status: -1, candidateStrategy, tasks: [], candidateUsers: [] }
}

describe('definition search', () => {
  it.each<[string, string, string[]]>([
    ['empty text: all', '', ['d1', 'd2', 'd3']],
    ['blank text: all', '   ', ['d1', 'd2', 'd3']],
    ['upper case finds lower case', 'LEAVE', ['d1']],
    ['trimmed', '  借用 ', ['d2']],
    ['nothing found', '考试', []],
  ])('%s', (_, text, ids) => {
    expect(filterDefinitions(DEFINITIONS, text).map((d) => d.id)).toEqual(ids)
  })

  it('lists categories with a shown definition, in category order', () => {
    expect(categorySections(CATEGORIES, DEFINITIONS).map((s) => [s.category.code, s.definitions.map((d) => d.id)])).toEqual([
      ['lab', ['d2']],
      ['oa', ['d1', 'd3']],
    ])
    expect(categorySections(CATEGORIES, filterDefinitions(DEFINITIONS, '报销')).map((s) => s.category.code)).toEqual(['oa'])
  })
})

describe('active category while scrolling', () => {
  const tops = [0, 300, 700]
  it.each<[number, number]>([
    [0, 0],
    [249, 0],
    [250, 1],
    [649, 1],
    [650, 2],
    [5000, 2],
  ])('scrolled to %i: section %i', (scrollTop, index) => {
    expect(activeSectionIndex(tops, scrollTop)).toBe(index)
  })
})

describe('nodes that need the starter\'s choice', () => {
  const path = [
    node('start', CandidateStrategy.START_USER),
    node('pick', CandidateStrategy.START_USER_SELECT, '部门审批'),
    node('named', CandidateStrategy.USER),
    node('later', CandidateStrategy.APPROVE_USER_SELECT),
    node('pick2', CandidateStrategy.START_USER_SELECT, '校长审批'),
  ]

  it('only the starter-chosen ones', () => {
    expect(startUserSelectNodes(path).map((n) => n.id)).toEqual(['pick', 'pick2'])
  })

  it.each<[string, Record<string, number[]>, string | undefined]>([
    ['nobody chosen: the first node', {}, '部门审批'],
    ['the first chosen: the second node', { pick: [2] }, '校长审批'],
    ['an empty choice counts as none', { pick: [2], pick2: [] }, '校长审批'],
    ['all chosen', { pick: [2], pick2: [1, 5] }, undefined],
  ])('%s', (_, chosen, missing) => {
    const nodes = startUserSelectNodes(path)
    expect(firstUnchosenNode(nodes, choicesForPath(nodes, chosen))?.name).toBe(missing)
  })

  it('choices follow the node ids of the current path', () => {
    const nodes = startUserSelectNodes([node('pick2', CandidateStrategy.START_USER_SELECT)])
    expect(choicesForPath(nodes, { pick: [2], pick2: [5] })).toEqual({ pick2: [5] })
  })
})

describe('stored values of a form', () => {
  it('drops values of fields no longer in the form', () => {
    expect(valuesOfFields({ title: '借用', gone: 1, days: 2 }, ['title', 'days'])).toEqual({ title: '借用', days: 2 })
    expect(valuesOfFields(null, ['title'])).toEqual({})
  })
})

describe('leave length', () => {
  const start = Date.UTC(2026, 2, 2, 8)
  const hours = (h: number) => start + h * 3_600_000
  it.each<[string, number | undefined, number | undefined, number]>([
    ['36 hours', start, hours(36), 1],
    ['23 hours', start, hours(23), 0],
    ['exactly two days', start, hours(48), 2],
    ['ends before it starts', hours(72), start, 3],
    ['no end yet', start, undefined, 0],
  ])('%s', (_, from, to, days) => {
    expect(leaveDays(from, to)).toBe(days)
  })
})
