// Rules of the profile forms; the mobile and e-mail checks are the console's shared ones.

import type { FormItemRule, FormRules } from 'element-plus'

import { t } from '@/hooks/web/useI18n'
import { emailRule, mobileRule } from '@/utils/validators'

const PASSWORD_MIN = 6
const PASSWORD_MAX = 20

export function basicInfoRules(): FormRules {
  return {
    nickname: [{ required: true, message: t('profile.rules.nickname'), trigger: 'blur' }],
    mobile: [
      { required: true, message: t('profile.rules.phone'), trigger: 'blur' },
      mobileRule(t('profile.rules.truephone')),
    ],
    email: [
      { required: true, message: t('profile.rules.mail'), trigger: 'blur' },
      emailRule(t('profile.rules.truemail'), 'blur'),
    ],
  }
}

function passwordLength(): FormItemRule {
  return { min: PASSWORD_MIN, max: PASSWORD_MAX, message: t('profile.password.pwdRules'), trigger: 'blur' }
}

export function passwordRules(newPassword: () => string): FormRules {
  return {
    oldPassword: [{ required: true, message: t('profile.password.oldPwdMsg'), trigger: 'blur' }, passwordLength()],
    newPassword: [{ required: true, message: t('profile.password.newPwdMsg'), trigger: 'blur' }, passwordLength()],
    confirmPassword: [
      { required: true, message: t('profile.password.cfPwdMsg'), trigger: 'blur' },
      {
        trigger: 'blur',
        validator: (_rule, value: unknown, callback: (error?: Error) => void) => {
          if (value !== newPassword()) callback(new Error(t('profile.password.diffPwd')))
          else callback()
        },
      },
    ],
  }
}
