import { describe, expect, it } from 'vitest'

import { initialWriteForm, WRITE_EXAMPLES, writeFormProblem, writeRequestOf } from '../examples'

describe('the writing form', () => {
  it.each([
    { type: 2 as const, form: { originalContent: '', prompt: '不批' }, problem: '请输入原文' },
    { type: 2 as const, form: { originalContent: '领导，我想请假', prompt: '' }, problem: '请输入回复内容' },
    { type: 1 as const, form: { prompt: '' }, problem: '请输入写作内容' },
    { type: 1 as const, form: { prompt: 'vue' }, problem: undefined },
  ])('type $type with $form: $problem', ({ type, form, problem }) => {
    expect(writeFormProblem(type, { ...initialWriteForm(), ...form })).toBe(problem)
  })

  it('the writing example sends the brief "vue" with type 1 and the four codes 1, without a text to reply to', () => {
    const form = { ...initialWriteForm(), ...WRITE_EXAMPLES.write.form }
    expect(writeRequestOf(1, form)).toEqual({ type: 1, prompt: 'vue', length: 1, format: 1, tone: 1, language: 1 })
  })

  it('a reply carries the text it answers', () => {
    const form = { ...initialWriteForm(), ...WRITE_EXAMPLES.reply.form }
    expect(writeRequestOf(2, form)).toEqual({ type: 2, prompt: '不批', originalContent: '领导，我想请假', length: 1, format: 1, tone: 1, language: 1 })
  })
})
