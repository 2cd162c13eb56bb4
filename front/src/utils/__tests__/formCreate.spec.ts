import { describe, expect, it } from 'vitest'
import { ref } from 'vue'

import type { FormField, FormPreview, FormRule } from '../formCreate'
import {
  collectFormFields,
  formFieldsOf,
  INERT_MARK,
  isFunctionText,
  loadDesignerForm,
  loadFormPreview,
  parseFormRules,
  serializeFormOption,
  serializeFormRules,
} from '../formCreate'

const ON_CHANGE = '[[FORM-CREATE-PREFIX-function(){window.__ran = true}-FORM-CREATE-SUFFIX]]'
const VALIDATOR = 'function (rule, value, callback) { window.__ran = true; callback() }'

describe('parseFormRules', () => {
  it.each<[string, string[], FormRule[]]>([
    ['nothing stored', [], []],
    ['rules in their order', ['{"type":"input","field":"a"}', '{"type":"select","field":"b"}'], [
      { type: 'input', field: 'a' },
      { type: 'select', field: 'b' },
    ]],
    ['an event text stays text', [JSON.stringify({ type: 'input', on: { change: ON_CHANGE } })], [
      { type: 'input', on: { change: ON_CHANGE } },
    ]],
    ['a validator and an options parser stay text', [JSON.stringify({ type: 'ApiSelect', validate: [{ validator: VALIDATOR }], props: { parseFunc: '$FN:() => 1' } })], [
      { type: 'ApiSelect', validate: [{ validator: VALIDATOR }], props: { parseFunc: '$FN:() => 1' } },
    ]],
  ])('%s', (_, fields, rules) => {
    const parsed = parseFormRules(fields)
    expect(parsed).toEqual(rules)
    expect(JSON.stringify(parsed)).not.toContain('undefined')
    expect((globalThis as { __ran?: boolean }).__ran).toBeUndefined()
  })

  it.each([
    ['a broken text', ['{"type":'], '表单第 1 项不是有效的 JSON'],
    ['a list instead of a rule', ['{"type":"input"}', '[1]'], '表单第 2 项应为 JSON 对象'],
  ])('refuses %s with a message', (_, fields, message) => {
    expect(() => parseFormRules(fields)).toThrow(message)
  })
})

describe('collectFormFields', () => {
  const cases: Array<[string, FormRule, string | undefined, FormField[]]> = [
    ['a required field', { type: 'input', field: 'reason', title: '请假原因', $required: true }, undefined, [
      { field: 'reason', title: '请假原因', type: 'input', required: true },
    ]],
    ['an optional field with a prefix', { type: 'UserSelect', field: 'cc', title: '抄送人', $required: false }, '明细', [
      { field: 'cc', title: '明细.抄送人', type: 'UserSelect', required: false },
    ]],
    ['a rule without a title is no field', { type: 'input', field: 'x' }, undefined, []],
    ['a layout rule yields its children, without the prefix', {
      type: 'fcRow', children: [
        { type: 'col', children: [{ type: 'input', field: 'a', title: 'A', $required: '必填' }] },
        { type: 'span', title: '说明' },
        'text',
      ],
    }, '行', [{ field: 'a', title: 'A', type: 'input', required: true }]],
  ]
  it.each(cases)('%s', (_, rule, prefix, fields) => {
    const list: FormField[] = []
    collectFormFields(rule, list, prefix)
    expect(list).toEqual(fields)
  })

  it('lists a stored form\'s fields in the form\'s order', () => {
    const fields = [
      JSON.stringify({ type: 'select', field: 'leaveType', title: '请假类型', $required: true }),
      JSON.stringify({ type: 'elCard', children: [{ type: 'UserSelect', field: 'leader', title: '负责人' }] }),
    ]
    expect(formFieldsOf(fields).map((f) => [f.field, f.required])).toEqual([['leaveType', true], ['leader', false]])
  })
})

describe('designer text', () => {
  it('stores options as one text and each rule as its own text, and loads them back', () => {
    const rules = [{ type: 'input', field: 'a', title: 'A', on: { change: ON_CHANGE } }, { type: 'select', field: 'b', title: 'B' }]
    const option = { form: { labelWidth: '100px' } }
    const conf = serializeFormOption({ getOption: () => option })
    const fields = serializeFormRules({ getJson: () => JSON.stringify(rules) })
    expect(fields).toEqual(rules.map((r) => JSON.stringify(r)))
    const loaded: { option?: object; rules?: FormRule[] } = {}
    loadDesignerForm({ setOption: (o) => (loaded.option = o), setRule: (r) => (loaded.rules = r) }, conf, fields)
    expect(loaded).toEqual({ option, rules: [{ ...rules[0], on: { change: `${INERT_MARK}${ON_CHANGE}` } }, rules[1]] })
  })

  it('the designer gets stored function texts as inert texts, and saving gives them back unchanged', () => {
    const rule = { type: 'input', field: 'a', title: 'A', on: { change: ON_CHANGE }, validate: [{ validator: VALIDATOR }], options: ['function(){}', '选项'] }
    const conf = JSON.stringify({ submitBtn: false, onSubmit: '$FN:submit' })
    const held: { option?: object; rules?: FormRule[] } = {}
    loadDesignerForm({ setOption: (o) => (held.option = o), setRule: (r) => (held.rules = r) }, conf, [JSON.stringify(rule)])
    const texts = JSON.stringify([held.option, held.rules]).match(/"[^"]*"/g)?.map((text) => JSON.parse(text) as string) ?? []
    expect(texts.filter(isFunctionText)).toEqual([])
    expect(held.rules?.[0]?.on).toEqual({ change: `${INERT_MARK}${ON_CHANGE}` })
    // What the designer hands back is stored as it came.
    expect(serializeFormRules({ getJson: () => JSON.stringify(held.rules) })).toEqual([JSON.stringify(rule)])
    expect(serializeFormOption({ getOption: () => held.option ?? {} })).toEqual(conf)
  })

  it('a preview leaves every function text out and keeps the rest', () => {
    const fields = [JSON.stringify({ type: 'input', field: 'a', title: 'A', on: { change: ON_CHANGE, blur: '$EXEC:1' }, validate: [{ required: true }, { validator: VALIDATOR }], options: ['function(){}', '选项'] })]
    const preview = ref<FormPreview>({ rule: [], option: {} })
    loadFormPreview(preview, JSON.stringify({ submitBtn: false, onSubmit: 'function(){}' }), fields, { a: '值' })
    expect(preview.value).toEqual({
      rule: [{ type: 'input', field: 'a', title: 'A', on: {}, validate: [{ required: true }, {}], options: ['选项'] }],
      option: { submitBtn: false },
      value: { a: '值' },
    })
    const plain: FormPreview = { rule: [], option: {} }
    loadFormPreview(plain, '{}', [])
    expect(plain).toEqual({ rule: [], option: {} })
  })
})
