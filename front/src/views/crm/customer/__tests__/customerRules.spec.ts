import { describe, expect, it } from 'vitest'

import { poolDayText } from '../customer'
import { dealStatusQuestion } from '../detail/customerActions'
import { joinedNames } from '../limitConfig/limitConfig'
import { poolRulesForm, withoutOffRules } from '../poolConfig/poolRules'

describe('pool rules form', () => {
  it.each([
    ['never saved', null, { enabled: false, notifyEnabled: false }],
    ['saved on', { enabled: true, contactExpireDays: 7, dealExpireDays: 30, notifyEnabled: true, notifyDays: 2 }, { enabled: true, contactExpireDays: 7, dealExpireDays: 30, notifyEnabled: true, notifyDays: 2 }],
  ])('loads %s rules', (_case, saved, expected) => {
    expect(JSON.parse(JSON.stringify(poolRulesForm(saved)))).toEqual(expected)
  })

  it.each([
    ['pool off drops every day count and the reminder', { enabled: false, contactExpireDays: 7, dealExpireDays: 30, notifyEnabled: true, notifyDays: 2 }, { enabled: false, notifyEnabled: false }],
    ['reminder off drops its days', { enabled: true, contactExpireDays: 7, dealExpireDays: 30, notifyEnabled: false, notifyDays: 2 }, { enabled: true, contactExpireDays: 7, dealExpireDays: 30, notifyEnabled: false }],
    ['both on keep everything', { enabled: true, contactExpireDays: 7, dealExpireDays: 30, notifyEnabled: true, notifyDays: 2 }, { enabled: true, contactExpireDays: 7, dealExpireDays: 30, notifyEnabled: true, notifyDays: 2 }],
  ])('%s', (_case, form, sent) => {
    expect(JSON.parse(JSON.stringify(withoutOffRules(form)))).toEqual(sent)
  })
})

describe('customer texts', () => {
  it.each([
    [12, '12 天'],
    [0, '0 天'],
    [null, ''],
    [undefined, ''],
  ])('poolDay %s shows "%s"', (days, text) => {
    expect(poolDayText(days)).toBe(text)
  })

  it.each([
    [false, '确定更新成交状态为【已成交】吗？'],
    [undefined, '确定更新成交状态为【已成交】吗？'],
    [true, '确定更新成交状态为【未成交】吗？'],
  ])('deal status %s asks for the opposite', (dealStatus, question) => {
    expect(dealStatusQuestion(dealStatus)).toBe(question)
  })

  it('joins the names of users and departments with "，"', () => {
    expect(joinedNames([{ nickname: '陈老师' }, { nickname: '李伟' }])).toBe('陈老师，李伟')
    expect(joinedNames([{ name: '教务处' }])).toBe('教务处')
    expect(joinedNames(undefined)).toBe('')
  })
})
