// The sign-in rewards: the whole list and the reward form.

import type { FormItemRule } from 'element-plus'

import { SignInConfigApi } from '@/api/member/signin/config'
import type { SignInConfigVO } from '@/api/member/signin/config'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

import { dayText } from '../signInDay'
import type { awardValidators } from './awardRule'

export const signInConfigList: CrudListDescriptor<SignInConfigVO> = {
  name: '签到规则',
  api: SignInConfigApi,
  permission: 'point:sign-in-config',
  wholeList: true,
  filters: [],
  columns: [
    { field: 'day', label: '签到天数', minWidth: 100, formatter: (row) => dayText(row.day) },
    { field: 'point', label: '奖励积分', minWidth: 100 },
    { field: 'experience', label: '奖励经验', minWidth: 100 },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
  ],
}

export const DAY_NOTE = ' 只允许设置 1-7，默认签到 7 天为一个周期 '

const wholeNumber = { min: 0, precision: 0 }

/** The reward form; its award checks read the dialog's values, so each dialog makes its own. */
export function signInConfigForm(award: ReturnType<typeof awardValidators>): CrudFormDescriptor<SignInConfigVO> {
  const awardRule = (validator: FormItemRule['validator']): FormItemRule => ({ validator, trigger: 'blur' })
  return {
    api: SignInConfigApi,
    labelWidth: '100px',
    initial: () => ({ id: undefined, day: undefined, point: 0, experience: 0, status: EnableStatus.ENABLE }),
    fields: [
      { field: 'day', label: '签到天数', kind: 'number', props: { min: 1, max: 7, precision: 0 } },
      { field: 'point', label: '奖励积分', kind: 'number', props: wholeNumber },
      { field: 'experience', label: '奖励经验', kind: 'number', props: wholeNumber },
      { field: 'status', label: '开启状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
    ],
    rules: {
      day: [{ required: true, message: '签到天数不能空', trigger: 'blur' }],
      point: [{ required: true, message: '奖励积分不能空', trigger: 'blur' }, awardRule(award.point)],
      experience: [{ required: true, message: '奖励经验不能空', trigger: 'blur' }, awardRule(award.experience)],
    },
  }
}
