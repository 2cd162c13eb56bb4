import { describe, expect, it } from 'vitest'

import { memberNames } from '../group/userGroup'
import { eventOptions } from '../processListener/processListener'

const USERS = [
  { id: 2, nickname: '陈老师' },
  { id: 5, nickname: '赵敏' },
]

describe('user group members', () => {
  it.each<[string, number[] | null, string]>([
    ['names in the group\'s order', [5, 2], '赵敏, 陈老师'],
    ['a deleted member shows an empty name', [5, 9999], '赵敏, '],
    ['no members', null, ''],
  ])('%s', (_, ids, text) => {
    expect(memberNames(ids, USERS)).toBe(text)
  })
})

describe('listener events', () => {
  it.each<[unknown, string[]]>([
    ['execution', ['start', 'end']],
    ['task', ['create', 'assignment', 'complete', 'delete', 'update', 'timeout']],
    ['', []],
  ])('type %j offers %j', (type, events) => {
    expect(eventOptions(type).map((option) => option.value)).toEqual(events)
  })
})
