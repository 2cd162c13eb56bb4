import { describe, expect, it } from 'vitest'

import type { ModelVO } from '@/api/bpm/model'

import { groupModels, isModelManager, moveModel, visibleScope } from '../modelList'
import {
  applyStartUserType,
  completeRecord,
  copyOfModel,
  firstInvalidStep,
  modelOfDefinition,
  newModel,
  processCodeExample,
  stepValid,
  type WizardRecord,
} from '../form/wizard'

const user = (nickname: string) => ({ id: nickname.length, nickname })
const dept = (name: string) => ({ id: name.length, name })

describe('visible scope', () => {
  it.each([
    ['nobody listed', [], [], '全部可见', undefined],
    ['one user', [user('陈老师')], [], '陈老师', undefined],
    ['one department', [], [dept('信息工程系')], '信息工程系', undefined],
    ['several departments', [], [dept('信息工程系'), dept('教务处'), dept('人事处')], '信息工程系等 3 个部门可见', '信息工程系、教务处、人事处'],
    ['several users', [user('陈老师'), user('系统管理员')], [], '陈老师等 2 人可见', '陈老师、系统管理员'],
  ])('%s', (_case, startUsers, startDepts, text, tooltip) => {
    expect(visibleScope({ startUsers, startDepts })).toEqual(tooltip === undefined ? { text } : { text, tooltip })
  })
})

describe('model list', () => {
  const categories = [
    { id: 1, name: '行政办公', code: 'oa', status: 0 },
    { id: 2, name: '教学管理', code: 'teaching', status: 0 },
    { id: 3, name: '资产管理', code: 'asset', status: 0 },
  ]
  const model = (name: string, categoryName: string) => ({ ...newModel(1), name, categoryName }) as ModelVO

  it('groups the models under their category in the categories order, empty categories too', () => {
    const groups = groupModels(categories, [model('调课', '教学管理'), model('请假', '行政办公'), model('报销', '教学管理')])
    expect(groups.map((g) => [g.code, g.modelList.map((m) => m.name)])).toEqual([
      ['oa', ['请假']],
      ['teaching', ['调课', '报销']],
      ['asset', []],
    ])
  })

  it.each([
    [[1], 1, true],
    [[1, 2], '2', true],
    [[1], 2, false],
    [[], 1, false],
    [[1], undefined, false],
  ])('managers %j, user %s: may change %s', (managerUserIds, userId, expected) => {
    expect(isModelManager({ managerUserIds }, userId)).toBe(expected)
  })

  it.each([
    [0, 2, ['b', 'c', 'a']],
    [2, 0, ['c', 'a', 'b']],
    [1, 1, ['a', 'b', 'c']],
  ])('a row dragged from %i to %i', (from, to, expected) => {
    expect(moveModel(['a', 'b', 'c'], from, to)).toEqual(expected)
  })
})

describe('process code example', () => {
  const at = new Date(2026, 11, 17, 9, 5, 7)
  const rule = (infix: string, length: number, prefix = '', postfix = '') => ({ enable: true, prefix, infix, postfix, length })

  it.each([
    ['DAY, length 5', rule('DAY', 5), '202612170001'],
    ['no infix', rule('', 5, 'QJ'), 'QJ0001'],
    ['HOUR with suffix', rule('HOUR', 6, 'QJ', '-'), 'QJ2026121709-00001'],
    ['MINUTE', rule('MINUTE', 5), '2026121709050001'],
    ['SECOND', rule('SECOND', 7), '20261217090507000001'],
  ])('%s', (_case, value, expected) => {
    expect(processCodeExample(value, at)).toBe(expected)
  })
})

describe('wizard record', () => {
  const complete = (): WizardRecord => ({
    ...newModel(1),
    key: 'leave',
    name: '请假',
    category: 'oa',
    formId: 1,
    bpmnXml: '<xml/>',
  })

  it.each<[string, (r: WizardRecord) => void, number | undefined, string | undefined]>([
    ['complete', () => {}, undefined, undefined],
    ['no key although the form and design are missing too', (r) => Object.assign(r, { key: '', formId: '', bpmnXml: null }), 0, '请完善基本信息'],
    ['no manager', (r) => (r.managerUserIds = []), 0, '请完善基本信息'],
    ['no category', (r) => (r.category = undefined), 0, '请完善基本信息'],
    ['no process form and no design', (r) => Object.assign(r, { formId: '', bpmnXml: null }), 1, '请完善自定义表单信息'],
    ['a business form without its view path', (r) => Object.assign(r, { formType: 20, formCustomCreatePath: '/bpm/oa/leave/create' }), 1, '请完善自定义表单信息'],
    ['a business form with both paths', (r) => Object.assign(r, { formType: 20, formId: '', formCustomCreatePath: '/c', formCustomViewPath: 'v' }), undefined, undefined],
    ['no BPMN design', (r) => (r.bpmnXml = ''), 2, '请设计流程'],
    ['a SIMPLE model holding only BPMN', (r) => (r.type = 20), 2, '请设计流程'],
    ['a SIMPLE model with its tree', (r) => Object.assign(r, { type: 20, bpmnXml: null, simpleModel: { id: 'StartUserNode' } }), undefined, undefined],
  ])('%s', (_case, change, step, message) => {
    const record = complete()
    change(record)
    expect(firstInvalidStep(record)).toEqual(step === undefined ? undefined : { step, message })
  })

  it('checks one step by its own rules only', () => {
    const record = { ...complete(), formId: '' }
    expect([0, 1, 2, 3].map((step) => stepValid(record, step))).toEqual([true, false, true, true])
  })

  it.each([
    [0, [], []],
    [1, [5], []],
    [2, [], [103]],
  ])('who may start %i keeps only its own list', (type, users, depts) => {
    const record = { ...complete(), startUserIds: [5], startDeptIds: [103] }
    applyStartUserType(record, type)
    expect([record.startUserType, record.startUserIds, record.startDeptIds]).toEqual([type, users, depts])
  })

  it('loads who may start from the lists and completes missing settings', () => {
    const loaded = { ...complete(), startUserIds: [], startDeptIds: [103] } as Partial<ModelVO>
    delete loaded.processIdRule
    delete loaded.titleSetting
    const record = completeRecord(loaded as ModelVO)
    expect(record.startUserType).toBe(2)
    expect(record.processIdRule).toEqual({ enable: false, prefix: '', infix: '', postfix: '', length: 5 })
    expect(record.titleSetting).toEqual({ enable: false, title: '' })
  })

  it('copies a model without its id, the name and key marked', () => {
    const copy = copyOfModel({ ...complete(), id: 7 })
    expect([copy.id, copy.name, copy.key]).toEqual([undefined, '请假副本', 'leave_copy'])
  })

  it.each([
    ['a BPMN definition with an empty tree text', 10, '', null],
    ['a BPMN definition without a tree', 10, null, null],
    ['a SIMPLE definition', 20, '{"id":"StartUserNode","type":10}', { id: 'StartUserNode', type: 10 }],
  ])('restores %s', (_case, modelType, simpleModel, tree) => {
    const model = modelOfDefinition({ id: 'def-1', modelId: 9, modelType, simpleModel, key: 'k', name: 'n' })
    expect([model.id, model.type, model.simpleModel]).toEqual([9, modelType, tree])
  })
})
