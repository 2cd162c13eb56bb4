import type { FormItemRule } from 'element-plus'
import { describe, expect, it } from 'vitest'

import {
  REGISTER_PASSWORD_RULES,
  registerConfirmRules,
  RESET_MOBILE_RULES,
  resetConfirmRules,
  TENANT_RULES,
} from '../registerRules'

/** The message of the first rule the value breaks, or null (required, length and validators). */
function firstFailure(rules: FormItemRule[], value: string): string | null {
  for (const rule of rules) {
    if (rule.required && value === '') return String(rule.message)
    if (rule.min !== undefined && value.length < rule.min) return String(rule.message)
    if (rule.max !== undefined && value.length > rule.max) return String(rule.message)
    if (rule.validator) {
      let failure: string | null = null
      rule.validator(rule, value, (error?: string | Error) => {
        if (error) failure = error instanceof Error ? error.message : error
      }, {}, {})
      if (failure) return failure
    }
  }
  return null
}

describe('registration and reset rules', () => {
  it.each([
    ['', '请输入您的密码'],
    ['abcd', '用户密码长度必须介于 5 和 20 之间'],
    ['abcdefghijklmnopqrstu', '用户密码长度必须介于 5 和 20 之间'],
    ['abc<de', '不能包含非法字符：< > " \' \\ |'],
    ['abc|de', '不能包含非法字符：< > " \' \\ |'],
    ['abc\\de', '不能包含非法字符：< > " \' \\ |'],
    ['abc"de', '不能包含非法字符：< > " \' \\ |'],
    ['abcde!', null],
  ])('register password %j', (value, expected) => {
    expect(firstFailure(REGISTER_PASSWORD_RULES, value)).toBe(expected)
  })

  it.each([
    ['', '请输入您所属的租户'],
    ['a', '租户账号长度必须介于 2 和 20 之间'],
    ['星河职业学校', null],
  ])('tenant %j', (value, expected) => {
    expect(firstFailure(TENANT_RULES, value)).toBe(expected)
  })

  it.each([
    ['1381234567', '手机号长度为11位'],
    ['13812345678', null],
  ])('reset mobile %j', (value, expected) => {
    expect(firstFailure(RESET_MOBILE_RULES, value)).toBe(expected)
  })

  it('compares each confirmation with the password it belongs to', () => {
    expect(firstFailure(registerConfirmRules(() => 'secret1'), 'secret2')).toBe('两次输入的密码不一致')
    expect(firstFailure(registerConfirmRules(() => 'secret1'), 'secret1')).toBeNull()
    expect(firstFailure(resetConfirmRules(() => 'secret1'), 'secret2')).toBe('两次输入密码不一致!')
  })
})
