// Field checks shared by every console form, so that one rule means one thing everywhere.

import type { FormItemRule } from 'element-plus'

/** A mainland mobile number: 1, a digit from 3 to 9, nine more digits. */
export const MOBILE_PATTERN = /^1[3-9]\d{9}$/

export const MOBILE_MESSAGE = '请输入正确的手机号码'
export const EMAIL_MESSAGE = '请输入正确的邮箱地址'

/** Whether `value` is a mobile number (text or number). */
export function isMobile(value: unknown): boolean {
  return (typeof value === 'string' || typeof value === 'number') && MOBILE_PATTERN.test(String(value))
}

function isEmpty(value: unknown): boolean {
  return value === undefined || value === null || value === ''
}

/**
 * Form rule of a mobile-number field. An empty field passes (add a required rule where the field
 * must be filled); anything else must be a mobile number.
 */
export function mobileRule(message: string = MOBILE_MESSAGE, trigger: 'blur' | 'change' = 'blur'): FormItemRule {
  return {
    trigger,
    validator: (_rule, value: unknown, callback: (error?: Error) => void) => {
      if (isEmpty(value) || isMobile(value)) callback()
      else callback(new Error(message))
    },
  }
}

/** Form rule of an e-mail field; an empty field passes. */
export function emailRule(message: string = EMAIL_MESSAGE, trigger: 'blur' | 'change' = 'blur'): FormItemRule {
  return { type: 'email', message, trigger }
}
