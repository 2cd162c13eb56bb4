// The mail being written, the checks before it leaves the writing page, and the answers each
// action records for it.

import { MAIL_BODY_KEYS } from './answerKeys'
import type { EmailAnswer, MailActionCategory } from './answerKeys'

export interface MailAttachment {
  /** Distinguishes two attachments of the same name. */
  id: number
  name: string
  /** Shown in parentheses after the name: "1.25MB" for picked files, "0.42KB" for created ones. */
  sizeText: string
  file: File
}

export interface MailForm {
  recipient: string
  cc: string
  bcc: string
  subject: string
  content: string
  showCc: boolean
  showBcc: boolean
  attachments: MailAttachment[]
}

export function emptyMailForm(): MailForm {
  return {
    recipient: '',
    cc: '',
    bcc: '',
    subject: '',
    content: '',
    showCc: false,
    showBcc: false,
    attachments: [],
  }
}

export const MAIL_WARNINGS = {
  recipient: '请输入收件人',
  subject: '请输入邮件主题',
  content: '请输入邮件正文',
  emptyDraft: '请至少填写一项内容',
} as const

const filled = (text: string): boolean => text.trim() !== ''

/** The first missing field of a mail to send, as its warning; null when it may be sent. */
export function sendWarning(form: MailForm): string | null {
  for (const key of MAIL_BODY_KEYS) {
    if (!filled(form[key])) return MAIL_WARNINGS[key]
  }
  return null
}

/** A draft needs at least one of recipient, subject and content. */
export function draftWarning(form: MailForm): string | null {
  return MAIL_BODY_KEYS.some((key) => filled(form[key])) ? null : MAIL_WARNINGS.emptyDraft
}

/** Whether "关闭" discards typed text. */
export function hasTypedText(form: MailForm): boolean {
  return MAIL_BODY_KEYS.some((key) => filled(form[key]))
}

/** The attachment names as one answer: joined by a comma and a blank. */
export function attachmentNames(attachments: readonly MailAttachment[]): string {
  return attachments.map((attachment) => attachment.name).join(', ')
}

function bodyAnswers(category: MailActionCategory, form: MailForm, onlyFilled: boolean): EmailAnswer[] {
  return MAIL_BODY_KEYS.filter((key) => !onlyFilled || filled(form[key])).map(
    (key): EmailAnswer => ({ category, key, value: form[key] }),
  )
}

/** "发送": recipient, subject, content, then cc and bcc when given, then the attachment names. */
export function sendAnswers(form: MailForm): EmailAnswer[] {
  const answers = bodyAnswers('write', form, false)
  if (filled(form.cc)) answers.push({ category: 'write', key: 'cc', value: form.cc })
  if (filled(form.bcc)) answers.push({ category: 'write', key: 'bcc', value: form.bcc })
  if (form.attachments.length > 0) {
    answers.push({ category: 'write', key: 'attachments', value: attachmentNames(form.attachments) })
  }
  return answers
}

/** "定时发送": recipient, subject and content under the schedule keys. */
export function scheduleAnswers(form: MailForm): EmailAnswer[] {
  return bodyAnswers('schedule', form, false)
}

/** "存草稿": each of recipient, subject and content that holds text. */
export function draftAnswers(form: MailForm): EmailAnswer[] {
  return bodyAnswers('draft', form, true)
}
