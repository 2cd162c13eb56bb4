import { describe, expect, it } from 'vitest'

import { EMAIL_ANSWER_TABLE, emailAnswerKey, encodeAnswerValue } from '../answerKeys'
import type { EmailAnswer } from '../answerKeys'

describe('the mail answer keys', () => {
  it('lists every recorded key of each category', () => {
    const keys = Object.entries(EMAIL_ANSWER_TABLE).flatMap(([category, entries]) =>
      Object.keys(entries).map((key) => emailAnswerKey({ category, key } as EmailAnswer)),
    )
    expect(keys).toEqual([
      'email_write_recipient',
      'email_write_subject',
      'email_write_content',
      'email_write_cc',
      'email_write_bcc',
      'email_write_attachments',
      'email_write_auto_fill',
      'email_write_create_attachment',
      'email_schedule_recipient',
      'email_schedule_subject',
      'email_schedule_content',
      'email_draft_recipient',
      'email_draft_subject',
      'email_draft_content',
      'email_common_language',
      'email_common_fontSize',
      'email_common_emailCount',
      'email_common_checkList',
      'email_common_weather',
      'email_common_birthdayRemind',
      'email_account_nickname',
      'email_account_birthYear',
      'email_account_birthMonth',
      'email_account_birthDay',
      'email_account_birthdayVisible',
      'email_account_defaultAccount',
    ])
  })

  it.each<[EmailAnswer, string | number]>([
    [{ category: 'write', key: 'recipient', value: 'a@b.cn' }, 'a@b.cn'],
    [{ category: 'write', key: 'auto_fill', value: 'exam_content' }, 'exam_content'],
    [{ category: 'common', key: 'fontSize', value: 2 }, 2],
    [{ category: 'common', key: 'fontSize', value: 0 }, 0],
    [{ category: 'common', key: 'emailCount', value: '50' }, '50'],
    [{ category: 'common', key: 'language', value: 'zh_cn' }, 'zh_cn'],
    [{ category: 'common', key: 'weather', value: true }, 'true'],
    [{ category: 'common', key: 'birthdayRemind', value: false }, 'false'],
    [{ category: 'account', key: 'birthdayVisible', value: true }, 'true'],
    [{ category: 'account', key: 'birthYear', value: '2001' }, '2001'],
  ])('%o is sent as %o', (answer, sent) => {
    expect(encodeAnswerValue(answer)).toStrictEqual(sent)
  })

  it('refuses a value of the wrong kind rather than sending it', () => {
    const wrong = { category: 'common', key: 'fontSize', value: '1' } as unknown as EmailAnswer
    expect(() => encodeAnswerValue(wrong)).toThrow('email_common_fontSize 需要 number 类型的值')
  })
})
