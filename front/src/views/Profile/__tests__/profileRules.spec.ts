import type { FormItemRule } from 'element-plus'
import { describe, expect, it } from 'vitest'

import { basicInfoRules, passwordRules } from '../profileRules'

/** Runs the custom validators of a field's rules; the first failure's message, or null. */
function firstFailure(rules: FormItemRule | FormItemRule[] | undefined, value: unknown): string | null {
  for (const rule of [rules ?? []].flat()) {
    if (!rule.validator) continue
    let failure: string | null = null
    rule.validator(rule, value, (error?: string | Error) => {
      if (error) failure = error instanceof Error ? error.message : error
    }, {}, {})
    if (failure) return failure
  }
  return null
}

describe('profile rules', () => {
  const rules = basicInfoRules()

  it.each([
    ['13812345678', null],
    ['19912345678', null],
    ['1381234567', 'profile.rules.truephone'],
    ['1|812345678', 'profile.rules.truephone'],
    ['12812345678', 'profile.rules.truephone'],
    ['138123456789', 'profile.rules.truephone'],
  ])('mobile %s', (mobile, expected) => {
    // Before the languages load, keys come back as themselves.
    expect(firstFailure(rules.mobile, mobile)).toBe(expected)
  })

  it('requires the confirmation to repeat the new password', () => {
    let newPassword = 'secret-1'
    const password = passwordRules(() => newPassword)
    expect(firstFailure(password.confirmPassword, 'secret-1')).toBeNull()
    newPassword = 'secret-2'
    expect(firstFailure(password.confirmPassword, 'secret-1')).toBe('profile.password.diffPwd')
  })
})
