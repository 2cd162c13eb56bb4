import { describe, expect, it } from 'vitest'

import { textAttachment } from '../attachments'
import {
  draftAnswers,
  draftWarning,
  emptyMailForm,
  hasTypedText,
  scheduleAnswers,
  sendAnswers,
  sendWarning,
} from '../mailForm'
import type { MailForm } from '../mailForm'

const mail = (fields: Partial<MailForm>): MailForm => ({ ...emptyMailForm(), ...fields })
const complete = { recipient: 'a@b.cn', subject: '讲座邀请', content: '正文' }

describe('the checks before a mail is sent', () => {
  it.each<[Partial<MailForm>, string | null]>([
    [{}, '请输入收件人'],
    [{ recipient: '   ', subject: 's', content: 'c' }, '请输入收件人'],
    [{ recipient: 'a@b.cn' }, '请输入邮件主题'],
    [{ recipient: 'a@b.cn', subject: ' \n ' }, '请输入邮件主题'],
    [{ recipient: 'a@b.cn', subject: 's', content: '\t' }, '请输入邮件正文'],
    [complete, null],
  ])('%o → %s', (fields, warning) => {
    expect(sendWarning(mail(fields))).toBe(warning)
  })

  it('asks a draft for at least one of recipient, subject and content', () => {
    expect(draftWarning(mail({ cc: 'x@y.cn' }))).toBe('请至少填写一项内容')
    expect(draftWarning(mail({ subject: '  ' }))).toBe('请至少填写一项内容')
    expect(draftWarning(mail({ content: 'c' }))).toBeNull()
  })

  it('tells whether closing discards typed text', () => {
    expect(hasTypedText(mail({ bcc: 'x@y.cn' }))).toBe(false)
    expect(hasTypedText(mail({ subject: 's' }))).toBe(true)
  })
})

describe('the answers each action records', () => {
  it('sends recipient, subject and content only when copy, blind copy and attachments are empty', () => {
    expect(sendAnswers(mail({ ...complete, showCc: true, cc: ' ' }))).toEqual([
      { category: 'write', key: 'recipient', value: 'a@b.cn' },
      { category: 'write', key: 'subject', value: '讲座邀请' },
      { category: 'write', key: 'content', value: '正文' },
    ])
  })

  it('adds copy, blind copy and the attachment names joined by a comma and a blank, in that order', () => {
    const attachments = [textAttachment('a.txt', 'x'), textAttachment('讲座资料.txt', 'y')]
    const answers = sendAnswers(mail({ ...complete, cc: 'c@d.cn', bcc: 'e@f.cn', attachments }))
    expect(answers.slice(3)).toEqual([
      { category: 'write', key: 'cc', value: 'c@d.cn' },
      { category: 'write', key: 'bcc', value: 'e@f.cn' },
      { category: 'write', key: 'attachments', value: 'a.txt, 讲座资料.txt' },
    ])
  })

  it('schedules the three fields under the schedule keys', () => {
    expect(scheduleAnswers(mail({ ...complete, cc: 'c@d.cn' })).map((a) => `${a.category}.${a.key}`)).toEqual([
      'schedule.recipient',
      'schedule.subject',
      'schedule.content',
    ])
  })

  it('saves as draft only the fields that hold text', () => {
    expect(draftAnswers(mail({ subject: '讲座邀请', content: ' ' }))).toEqual([
      { category: 'draft', key: 'subject', value: '讲座邀请' },
    ])
  })
})
