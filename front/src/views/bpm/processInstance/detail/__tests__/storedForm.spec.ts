import { describe, expect, it } from 'vitest'

import { storedFormPreview } from '../storedForm'

const CONF = JSON.stringify({ form: { labelWidth: '100px' }, submitBtn: { show: true }, resetBtn: { show: true } })
const FIELDS = [
  JSON.stringify({
    type: 'input',
    field: 'note',
    title: '说明',
    update: '$FN:function () { window.ran = true }',
    on: { focus: 'function () { window.ran = true }' },
    props: { placeholder: '请输入说明', formatter: '[[FORM-CREATE-PREFIX-function () {}-FORM-CREATE-SUFFIX]]' },
  }),
]

describe('a stored form on the instance page', () => {
  it.each<[string, boolean, unknown]>([
    ['a node\'s own form stays editable', false, undefined],
    ['a past task\'s form is read-only', true, true],
  ])('%s, without buttons or any function text', (_, readOnly, disabled) => {
    const preview = storedFormPreview(CONF, FIELDS, { note: '换教室' }, { readOnly })
    expect(preview.rule).toEqual([{ type: 'input', field: 'note', title: '说明', on: {}, props: { placeholder: '请输入说明' } }])
    expect([preview.option.submitBtn, preview.option.resetBtn]).toEqual([false, false])
    expect((preview.option.form as Record<string, unknown>).disabled).toBe(disabled)
    expect((preview.option.form as Record<string, unknown>).labelWidth).toBe('100px')
    expect(preview.value).toEqual({ note: '换教室' })
  })

  it('reads a task without a stored form as an empty form', () => {
    expect(storedFormPreview(null, null, null)).toEqual({ rule: [], option: { submitBtn: false, resetBtn: false }, value: {} })
  })
})
