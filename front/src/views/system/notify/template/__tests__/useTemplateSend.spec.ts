import { describe, expect, it } from 'vitest'

import { paramLabel, paramMessage, paramPlaceholder, paramRules } from '../useTemplateSend'

describe('the parameter fields of a test dialog', () => {
  it.each([
    ['code', '参数 {code}', '请输入 code 参数', '参数 code 不能为空'],
    ['name', '参数 {name}', '请输入 name 参数', '参数 name 不能为空'],
  ])('%s: label %j, placeholder %j, message %j', (name, label, placeholder, message) => {
    expect([paramLabel(name), paramPlaceholder(name), paramMessage(name)]).toEqual([label, placeholder, message])
  })

  it('gives each parameter a required rule of its own under templateParams', () => {
    expect(paramRules(['code', 'name'])).toEqual({
      'templateParams.code': [{ required: true, message: '参数 code 不能为空', trigger: 'change' }],
      'templateParams.name': [{ required: true, message: '参数 name 不能为空', trigger: 'change' }],
    })
    expect(paramRules([])).toEqual({})
  })
})
