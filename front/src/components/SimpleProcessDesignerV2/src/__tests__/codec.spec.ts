import { describe, expect, it } from 'vitest'

import { decodeCandidateParam, encodeCandidateParam } from '../candidateParam'
import { CandidateStrategy as S, ConditionType, DelayTypeEnum, TimeUnitType, TriggerTypeEnum } from '../consts'
import {
  approverShowText,
  conditionShowText,
  delayShowText,
  formatDuration,
  parseDuration,
  routerShowText,
  triggerShowText,
  type ApproverLookups,
} from '../showText'
import { parseTreeJson } from '../treeJson'

const BIG = '12345678901234567890'
const UNSAFE = '9007199254740993' // 2^53 + 1

describe('candidate parameter', () => {
  it.each([
    [S.USER, { ids: [1, 4] }, '1,4'],
    [S.ROLE, { ids: [2] }, '2'],
    [S.POST, { ids: [7, 10] }, '7,10'],
    [S.USER_GROUP, { ids: [3] }, '3'],
    [S.DEPT_MEMBER, { ids: [100, 101] }, '100,101'],
    [S.DEPT_LEADER, { ids: [101] }, '101'],
    [S.MULTI_LEVEL_DEPT_LEADER, { ids: [100, 101], level: 3 }, '100,101|3'],
    [S.FORM_DEPT_LEADER, { field: 'dept', level: 2 }, 'dept|2'],
    [S.START_USER_DEPT_LEADER, { level: 1 }, '1'],
    [S.START_USER_MULTI_LEVEL_DEPT_LEADER, { level: 4 }, '4'],
    [S.FORM_USER, { field: 'approver' }, 'approver'],
    [S.EXPRESSION, { expression: '${startUserId}' }, '${startUserId}'],
    [S.START_USER, {}, undefined],
    [S.START_USER_SELECT, {}, undefined],
    [S.APPROVE_USER_SELECT, {}, undefined],
    [S.USER, { ids: [BIG, 5] }, `${BIG},5`],
    [S.MULTI_LEVEL_DEPT_LEADER, { ids: [UNSAFE], level: 2 }, `${UNSAFE}|2`],
  ])('strategy %i with %j is %j and decodes back', (strategy, parts, text) => {
    expect(encodeCandidateParam(strategy, parts)).toBe(text)
    const decoded = decodeCandidateParam(strategy, text)
    expect(encodeCandidateParam(strategy, decoded)).toBe(text)
    if ('ids' in parts) expect(decoded.ids).toEqual(parts.ids)
  })

  it('keeps ids beyond the safe integers as their digits', () => {
    expect(decodeCandidateParam(S.USER, `${BIG},-${UNSAFE},42`).ids).toEqual([BIG, `-${UNSAFE}`, 42])
  })
})

describe('tree JSON', () => {
  it('keeps big integers exact and leaves the rest alone', () => {
    const text = `{"a":${BIG},"b":[${UNSAFE},-${UNSAFE},3,1.5,2e3],"c":"${BIG} \\" 1","d":9007199254740991}`
    expect(parseTreeJson(text)).toEqual({ a: BIG, b: [UNSAFE, `-${UNSAFE}`, 3, 1.5, 2000], c: `${BIG} " 1`, d: 9007199254740991 })
    expect(JSON.stringify(parseTreeJson(text))).toContain(`"a":"${BIG}"`)
  })

  it.each(['', '{', 'model', "{'a':1}"])('refuses %j', (text) => {
    expect(() => parseTreeJson(text)).toThrow()
  })
})

const lookups: ApproverLookups = {
  userList: [
    { id: 1, nickname: '系统管理员' },
    { id: 4, nickname: '李伟' },
    { id: BIG, nickname: '远端用户' },
  ],
  roleList: [{ id: 2, name: '教师' }],
  deptList: [
    { id: 100, name: '星河职业学校' },
    { id: 101, name: '计算机系' },
  ],
  postList: [{ id: 7, name: '班主任' }],
  userGroupList: [{ id: 3, name: '教务组' }],
  formFields: [{ field: 'approver', title: '审批人' }],
}

describe('approver summaries', () => {
  it.each([
    [S.USER, '1,4', '指定成员：系统管理员,李伟'],
    [S.USER, BIG, '指定成员：远端用户'],
    [S.ROLE, '2', '指定角色：教师'],
    [S.DEPT_MEMBER, '100,101', '部门成员：星河职业学校,计算机系'],
    [S.DEPT_LEADER, '101', '部门的负责人：计算机系'],
    [S.MULTI_LEVEL_DEPT_LEADER, '101|2', '多级部门的负责人：计算机系'],
    [S.POST, '7', '指定岗位: 班主任'],
    [S.USER_GROUP, '3', '指定用户组: 教务组'],
    [S.FORM_USER, 'approver', '表单用户：审批人'],
    [S.FORM_DEPT_LEADER, 'dept|2', '表单内部门负责人'],
    [S.APPROVE_USER_SELECT, undefined, '审批人自选'],
    [S.START_USER_SELECT, undefined, '发起人自选'],
    [S.START_USER, undefined, '发起人自己'],
    [S.START_USER_DEPT_LEADER, '1', '发起人的部门负责人'],
    [S.START_USER_MULTI_LEVEL_DEPT_LEADER, '2', '发起人连续部门负责人'],
    [S.EXPRESSION, '${a}', '流程表达式：${a}'],
  ])('strategy %i with %j reads %s', (strategy, param, text) => {
    expect(approverShowText(strategy, decodeCandidateParam(strategy, param), lookups)).toBe(text)
  })
})

const fields = [
  { field: 'days', title: '请假天数' },
  { field: 'PROCESS_START_USER_ID', title: '发起人' },
]
const rule = (leftSide: string, opCode: string, rightSide: string) => ({ leftSide, opCode, rightSide })

describe('condition summaries', () => {
  it.each([
    ['an expression', { conditionType: ConditionType.EXPRESSION, conditionExpression: '${days > 3}' }, '表达式：${days > 3}'],
    ['an empty expression', { conditionType: ConditionType.EXPRESSION, conditionExpression: '' }, ''],
    [
      'one rule',
      { conditionType: ConditionType.RULE, conditionGroups: { and: true, conditions: [{ and: true, rules: [rule('days', '>', '3')] }] } },
      '(请假天数 大于 3 ) ',
    ],
    [
      'groups joined by or, rules by and',
      {
        conditionType: ConditionType.RULE,
        conditionGroups: {
          and: false,
          conditions: [
            { and: true, rules: [rule('days', '>=', '3'), rule('PROCESS_START_USER_ID', '!=', '1')] },
            { and: false, rules: [rule('days', '<', '1'), rule('days', '<=', '0'), rule('days', '==', '2')] },
          ],
        },
      },
      '(请假天数 大于等于 3 且 发起人 不等于 1 )  或 (请假天数 小于 1 或 请假天数 小于等于 0 或 请假天数 等于 2 ) ',
    ],
    ['an empty right side', { conditionType: ConditionType.RULE, conditionGroups: { and: true, conditions: [{ and: true, rules: [rule('days', '>', '')] }] } }, ''],
    ['an empty left side', { conditionType: ConditionType.RULE, conditionGroups: { and: true, conditions: [{ and: true, rules: [rule('', '>', '1')] }] } }, ''],
  ])('%s', (_, setting, text) => {
    expect(conditionShowText(setting, fields)).toBe(text)
  })
})

describe('durations and other summaries', () => {
  it.each([
    ['PT6H', 6, TimeUnitType.HOUR],
    ['PT60M', 60, TimeUnitType.MINUTE],
    ['PT2D', 2, TimeUnitType.DAY],
    ['PT5S', 5, TimeUnitType.HOUR],
  ])('%s reads as %i of unit %i', (text, count, unit) => {
    expect(parseDuration(text)).toEqual({ count, unit })
    if (!text.endsWith('S')) expect(formatDuration(count, unit)).toBe(text)
  })

  it.each([
    [{ delayType: DelayTypeEnum.FIXED_TIME_DURATION, delayTime: 'PT3H' }, '延迟3小时'],
    [{ delayType: DelayTypeEnum.FIXED_TIME_DURATION, delayTime: 'PT10M' }, '延迟10分钟'],
    [{ delayType: DelayTypeEnum.FIXED_TIME_DURATION, delayTime: 'PT1D' }, '延迟1天'],
    [{ delayType: DelayTypeEnum.FIXED_DATE_TIME, delayTime: '2026-09-01T08:30:00' }, '延迟至2026-09-01 08:30:00'],
  ])('delay %j reads %s', (setting, text) => {
    expect(delayShowText(setting)).toBe(text)
  })

  it.each([
    [{ type: TriggerTypeEnum.HTTP_REQUEST, httpRequestSetting: { url: 'http://a/b', header: [], body: [] } }, 'http://a/b'],
    [{ type: TriggerTypeEnum.HTTP_CALLBACK, httpRequestSetting: { url: 'http://c', header: [], body: [] } }, 'http://c'],
    [{ type: TriggerTypeEnum.FORM_UPDATE }, '修改表单数据'],
    [{ type: TriggerTypeEnum.FORM_DELETE }, '删除表单数据'],
  ])('trigger %j reads %s', (setting, text) => {
    expect(triggerShowText(setting)).toBe(text)
  })

  it('router counts its routes', () => {
    expect(routerShowText([{ nodeId: 'a', conditionType: 1 }, { nodeId: 'b', conditionType: 2 }])).toBe('2条路由分支')
  })
})
