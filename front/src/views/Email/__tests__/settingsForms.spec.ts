import { describe, expect, it } from 'vitest'

import {
  accountAnswer,
  birthYears,
  commonAnswer,
  restoredAnswers,
  startAccountSettings,
  startCommonSettings,
} from '../settingsForms'
import type { AccountField, CommonField } from '../settingsForms'

describe('the settings answers', () => {
  it('records the list options in the order they were checked', () => {
    const form = startCommonSettings()
    form.checkList = ['main']
    expect(commonAnswer('checkList', form).value).toBe('main')
    form.checkList = ['main', 'size']
    expect(commonAnswer('checkList', form).value).toBe('main,size')
  })

  it('records the text size as a number and the mails per page as text', () => {
    const form = { ...startCommonSettings(), fontSize: 1 as const, emailCount: '100' as const }
    expect(commonAnswer('fontSize', form)).toEqual({ category: 'common', key: 'fontSize', value: 1 })
    expect(commonAnswer('emailCount', form)).toEqual({ category: 'common', key: 'emailCount', value: '100' })
  })

  it('offers birth years from this year down to 100 years before', () => {
    const years = birthYears(new Date(2026, 5, 1))
    expect([years[0], years.at(-1), years.length]).toEqual(['2026', '1926', 101])
  })

  it('restores the start value of every changed control, and only those', () => {
    const answers = restoredAnswers(
      new Set<CommonField>(['language', 'fontSize', 'checkList', 'weather']),
      new Set<AccountField>(['nickname', 'birthYear', 'defaultAccount', 'birthdayVisible']),
    )
    expect(answers).toEqual([
      { category: 'common', key: 'language', value: '' },
      { category: 'common', key: 'fontSize', value: 0 },
      { category: 'common', key: 'checkList', value: '' },
      { category: 'common', key: 'weather', value: false },
      { category: 'account', key: 'nickname', value: 'demo' },
      { category: 'account', key: 'birthYear', value: '' },
      { category: 'account', key: 'defaultAccount', value: '' },
      { category: 'account', key: 'birthdayVisible', value: false },
    ])
    expect(restoredAnswers(new Set(), new Set())).toEqual([])
  })

  it('starts the account form with the mailbox user as nickname and nothing else chosen', () => {
    expect(accountAnswer('nickname', startAccountSettings()).value).toBe('demo')
  })
})
