// The two forms of "邮箱设置", their start values, and the answer each control records.

import { MAIL_USER_NAME } from './mailAccounts'
import type { EmailAnswer } from './answerKeys'

export type MailLanguage = '' | 'auto' | 'zh_cn' | 'en'
export type FontSize = 0 | 1 | 2
export type MailsPerPage = '25' | '50' | '100'

export interface CommonSettings {
  language: MailLanguage
  fontSize: FontSize
  emailCount: MailsPerPage
  /** The checked list options in the order they were checked ("main", "size"). */
  checkList: string[]
  weather: boolean
  /** Shown only; never recorded. */
  location: string
  birthdayRemind: boolean
}

export interface AccountSettings {
  nickname: string
  birthYear: string
  birthMonth: string
  birthDay: string
  birthdayVisible: boolean
  defaultAccount: string
}

export function startCommonSettings(): CommonSettings {
  return {
    language: '',
    fontSize: 0,
    emailCount: '25',
    checkList: [],
    weather: false,
    location: '',
    birthdayRemind: false,
  }
}

export function startAccountSettings(): AccountSettings {
  return {
    nickname: MAIL_USER_NAME,
    birthYear: '',
    birthMonth: '',
    birthDay: '',
    birthdayVisible: false,
    defaultAccount: '',
  }
}

export const LANGUAGE_OPTIONS: ReadonlyArray<{ label: string; value: MailLanguage }> = [
  { label: '自动选择', value: 'auto' },
  { label: '中文', value: 'zh_cn' },
  { label: 'English', value: 'en' },
]
export const FONT_SIZE_OPTIONS: ReadonlyArray<{ label: string; value: FontSize }> = [
  { label: '标准', value: 0 },
  { label: '中号', value: 1 },
  { label: '大号', value: 2 },
]
export const MAILS_PER_PAGE: readonly MailsPerPage[] = ['25', '50', '100']
export const LIST_OPTIONS = [
  { label: '显示邮件摘要', value: 'main' },
  { label: '显示邮件大小', value: 'size' },
] as const
export const LOCATION_OPTIONS = [
  { label: '北京', value: 'beijing' },
  { label: '上海', value: 'shanghai' },
  { label: '广州', value: 'guangzhou' },
  { label: '深圳', value: 'shenzhen' },
] as const

/** The years offered for a birthday: this year down to 100 years before. */
export function birthYears(today: Date = new Date()): string[] {
  const thisYear = today.getFullYear()
  return Array.from({ length: 101 }, (_, index) => String(thisYear - index))
}
export const BIRTH_MONTHS = Array.from({ length: 12 }, (_, index) => String(index + 1))
export const BIRTH_DAYS = Array.from({ length: 31 }, (_, index) => String(index + 1))

export type CommonField = Exclude<keyof CommonSettings, 'location'>
export type AccountField = keyof AccountSettings

export function commonAnswer(field: CommonField, form: CommonSettings): EmailAnswer {
  switch (field) {
    case 'language':
      return { category: 'common', key: field, value: form.language }
    case 'fontSize':
      return { category: 'common', key: field, value: form.fontSize }
    case 'emailCount':
      return { category: 'common', key: field, value: form.emailCount }
    case 'checkList':
      return { category: 'common', key: field, value: form.checkList.join(',') }
    case 'weather':
      return { category: 'common', key: field, value: form.weather }
    case 'birthdayRemind':
      return { category: 'common', key: field, value: form.birthdayRemind }
  }
}

export function accountAnswer(field: AccountField, form: AccountSettings): EmailAnswer {
  switch (field) {
    case 'birthdayVisible':
      return { category: 'account', key: field, value: form.birthdayVisible }
    default:
      return { category: 'account', key: field, value: form[field] }
  }
}

/**
 * What "取消" must record: the start value of every control the student changed, so the judge
 * ends up with what the reset form shows.
 */
export function restoredAnswers(
  changedCommon: ReadonlySet<CommonField>,
  changedAccount: ReadonlySet<AccountField>,
): EmailAnswer[] {
  const common = startCommonSettings()
  const account = startAccountSettings()
  return [
    ...[...changedCommon].map((field) => commonAnswer(field, common)),
    ...[...changedAccount].map((field) => accountAnswer(field, account)),
  ]
}
