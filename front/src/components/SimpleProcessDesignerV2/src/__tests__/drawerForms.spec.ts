import { describe, expect, it } from 'vitest'

import { CandidateStrategy as S, FieldPermissionType } from '../consts'
import { buildFieldPermissions, candidateFormOf, candidateParamOf, copyOf, listenerFormOf } from '../drawerForms'

describe('field permission rows', () => {
  const fields = [
    { field: 'leaveType', title: '请假类型' },
    { field: 'days', title: '请假天数' },
  ]

  it.each([
    ['new fields take the default (start: writable)', undefined, FieldPermissionType.WRITE, ['2', '2']],
    ['new fields take the default (task: read-only)', [], FieldPermissionType.READ, ['1', '1']],
    ['stored rows keep their permission', [{ field: 'days', title: '天数', permission: '3' }], FieldPermissionType.READ, ['1', '3']],
  ])('%s', (_, stored, fallback, permissions) => {
    const rows = buildFieldPermissions(fields, stored, fallback)
    expect(rows.map((row) => row.permission)).toEqual(permissions)
    expect(rows.map((row) => row.title)).toEqual(['请假类型', '请假天数'])
    for (const row of rows) expect(typeof row.permission).toBe('string')
  })

  it('drops rows of fields the form no longer has', () => {
    expect(buildFieldPermissions(fields, [{ field: 'gone', title: '旧字段', permission: '2' }], FieldPermissionType.READ)).toHaveLength(2)
  })
})

describe('the approver form', () => {
  it.each([
    [S.USER, '5,4', 'userIds'],
    [S.ROLE, '1', 'roleIds'],
    [S.POST, '7', 'postIds'],
    [S.USER_GROUP, '3', 'userGroups'],
    [S.DEPT_MEMBER, '100,101', 'deptIds'],
    [S.DEPT_LEADER, '100', 'deptIds'],
    [S.MULTI_LEVEL_DEPT_LEADER, '100|3', 'deptIds'],
    [S.FORM_DEPT_LEADER, 'dept|2', 'formDept'],
    [S.FORM_USER, 'deptLeader', 'formUser'],
    [S.START_USER_DEPT_LEADER, '2', 'deptLevel'],
    [S.START_USER_MULTI_LEVEL_DEPT_LEADER, '5', 'deptLevel'],
    [S.EXPRESSION, '${initiator}', 'expression'],
    [S.USER, '12345678901234567890,1', 'userIds'],
  ] as const)('strategy %i with %s reads into %s and writes back the same text', (strategy, param, field) => {
    const form = candidateFormOf({ candidateStrategy: strategy, candidateParam: param })
    expect(form[field]).not.toEqual(field === 'deptLevel' ? 1 : [])
    expect(candidateParamOf(form)).toBe(param)
  })

  it('keeps a big id as its digits', () => {
    expect(candidateFormOf({ candidateStrategy: S.USER, candidateParam: '12345678901234567890' }).userIds).toEqual(['12345678901234567890'])
  })

  it.each([S.START_USER, S.START_USER_SELECT, S.APPROVE_USER_SELECT])('strategy %i has no parameter', (strategy) => {
    expect(candidateParamOf(candidateFormOf({ candidateStrategy: strategy }))).toBeUndefined()
  })
})

describe('listener form', () => {
  it.each([
    [undefined, { enable: false, header: [], body: [] }],
    [{ enable: false }, { enable: false, header: [], body: [] }],
    [
      { enable: true, path: 'http://a', header: [{ key: 'k', type: 1, value: 'v' }] },
      { enable: true, path: 'http://a', header: [{ key: 'k', type: 1, value: 'v' }], body: [] },
    ],
  ] as const)('%j opens as %j', (stored, shown) => {
    expect(listenerFormOf(copyOf(stored) as never)).toEqual(shown)
  })
})
