import type { FormItemRule } from 'element-plus'
import { describe, expect, it } from 'vitest'

import { deptForm } from '../dept'

/** Runs the phone field's rules on a value; resolves with the error text or undefined. */
function checkPhone(value: unknown): string | undefined {
  const rules = (deptForm.rules?.phone ?? []) as FormItemRule[]
  for (const rule of rules) {
    let message: string | undefined
    rule.validator?.(rule, value, (error?: string | Error) => {
      message = error instanceof Error ? error.message : error
    }, {}, {})
    if (message) return message
  }
  return undefined
}

describe('department phone rule', () => {
  it.each([
    ['', undefined],
    [undefined, undefined],
    ['13910880001', undefined],
    ['19912345678', undefined],
    ['12912345678', '请输入正确的手机号码'],
    ['1|912345678', '请输入正确的手机号码'],
    ['13|12345678', '请输入正确的手机号码'],
    ['1391088000', '请输入正确的手机号码'],
    ['010-88880001', '请输入正确的手机号码'],
  ])('%j → %j', (value, expected) => {
    expect(checkPhone(value)).toBe(expected)
  })
})
