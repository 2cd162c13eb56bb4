import { describe, expect, it } from 'vitest'

import { formFieldsParamsText, formVariableText, restartRefusal, runningTaskText } from '../instanceRules'

const task = (id: string, name: string, nickname: string) => ({ id, name, assigneeUser: { nickname } })

describe('"流程状态" of an instance', () => {
  it.each<[string, Parameters<typeof runningTaskText>[0], string | undefined]>([
    ['one running task', { status: 1, tasks: [task('t1', '部门审批', '陈老师')] }, '陈老师 (部门审批) 审批中'],
    [
      'three running tasks',
      { status: 1, tasks: [task('t1', '会签', '陈老师'), task('t2', '会签', '赵敏'), task('t3', '会签', '系统管理员')] },
      '陈老师 等 3 人 (会签)审批中',
    ],
    ['running without tasks: the tag', { status: 1, tasks: [] }, undefined],
    ['approved: the tag', { status: 2, tasks: [task('t1', '部门审批', '陈老师')] }, undefined],
    ['no task list: the tag', { status: 1 }, undefined],
  ])('%s', (_, row, shown) => {
    const text = runningTaskText(row)
    expect(text === undefined ? undefined : text.assignee + text.text).toBe(shown)
  })
})

describe('starting again', () => {
  it.each<[number | undefined, string | undefined]>([
    [20, '重新发起流程失败，原因：该流程使用业务表单，不支持重新发起'],
    [10, undefined],
    [undefined, undefined],
  ])('form type %s', (formType, refusal) => {
    expect(restartRefusal(formType)).toBe(refusal)
  })
})

describe('report filters and cells', () => {
  it('sends the filled form-field filters as JSON text', () => {
    expect(formFieldsParamsText({ title: '借用', room: '', count: 3, gone: undefined })).toBe('{"title":"借用","count":3}')
    expect(formFieldsParamsText({})).toBe('{}')
  })

  it.each<[Record<string, unknown> | null, string, string]>([
    [{ title: '借用' }, 'title', '借用'],
    [{ count: 0 }, 'count', '0'],
    [{ tags: ['a', 'b'] }, 'tags', '["a","b"]'],
    [{}, 'title', ''],
    [null, 'title', ''],
  ])('%j field %s shows %s', (variables, field, text) => {
    expect(formVariableText(variables, field)).toBe(text)
  })
})
