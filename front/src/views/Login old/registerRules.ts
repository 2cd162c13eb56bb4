// Rules of the registration and password-reset forms, with the texts the server's users know.

import type { FormItemRule } from 'element-plus'

/** Characters a new password may not hold. */
const ILLEGAL_PASSWORD_CHARACTERS = /[<>"'\\|]/

function lengthRule(min: number, max: number, message: string): FormItemRule {
  return { min, max, message, trigger: 'blur' }
}

function required(message: string): FormItemRule {
  return { required: true, message, trigger: 'blur' }
}

/** The confirmation must repeat what `original()` holds. */
export function sameAs(original: () => string, message: string): FormItemRule {
  return {
    trigger: 'blur',
    validator: (_rule, value: unknown, callback: (error?: Error) => void) => {
      if (value !== original()) callback(new Error(message))
      else callback()
    },
  }
}

export const TENANT_RULES: FormItemRule[] = [
  required('请输入您所属的租户'),
  lengthRule(2, 20, '租户账号长度必须介于 2 和 20 之间'),
]

export const REGISTER_USERNAME_RULES: FormItemRule[] = [
  required('请输入您的账号'),
  lengthRule(4, 30, '用户账号长度必须介于 4 和 30 之间'),
]

export const NICKNAME_RULES: FormItemRule[] = [
  required('请输入您的昵称'),
  lengthRule(0, 30, '昵称长度必须介于 0 和 30 之间'),
]

export const REGISTER_PASSWORD_RULES: FormItemRule[] = [
  required('请输入您的密码'),
  lengthRule(5, 20, '用户密码长度必须介于 5 和 20 之间'),
  {
    trigger: 'blur',
    validator: (_rule, value: unknown, callback: (error?: Error) => void) => {
      if (typeof value === 'string' && ILLEGAL_PASSWORD_CHARACTERS.test(value)) {
        callback(new Error('不能包含非法字符：< > " \' \\ |'))
      } else callback()
    },
  },
]

export function registerConfirmRules(password: () => string): FormItemRule[] {
  return [required('请再次输入您的密码'), sameAs(password, '两次输入的密码不一致')]
}

export const RESET_MOBILE_RULES: FormItemRule[] = [
  required('请输入手机号码'),
  lengthRule(11, 11, '手机号长度为11位'),
]

export const RESET_PASSWORD_RULES: FormItemRule[] = [
  required('请输入密码'),
  lengthRule(4, 16, '密码长度为4到16位'),
]

export function resetConfirmRules(password: () => string): FormItemRule[] {
  return [required('请再次输入密码'), sameAs(password, '两次输入密码不一致!')]
}

export const SMS_CODE_RULES: FormItemRule[] = [required('请输入验证码')]
