// Every answer the mail client records, by category and key, with the kind of value the judge
// expects for it. The judge compares values as sent, so a kind here decides the JSON type:
// `text` stays a string, `number` stays a number, `flag` goes out as "true" / "false".

export type AnswerValueKind = 'text' | 'number' | 'flag'

export const EMAIL_ANSWER_TABLE = {
  write: {
    recipient: 'text',
    subject: 'text',
    content: 'text',
    cc: 'text',
    bcc: 'text',
    attachments: 'text',
    auto_fill: 'text',
    create_attachment: 'text',
  },
  schedule: { recipient: 'text', subject: 'text', content: 'text' },
  draft: { recipient: 'text', subject: 'text', content: 'text' },
  common: {
    language: 'text',
    fontSize: 'number',
    emailCount: 'text',
    checkList: 'text',
    weather: 'flag',
    birthdayRemind: 'flag',
  },
  account: {
    nickname: 'text',
    birthYear: 'text',
    birthMonth: 'text',
    birthDay: 'text',
    birthdayVisible: 'flag',
    defaultAccount: 'text',
  },
} as const satisfies Record<string, Record<string, AnswerValueKind>>

type Table = typeof EMAIL_ANSWER_TABLE
export type EmailCategory = keyof Table
export type EmailKey<C extends EmailCategory> = keyof Table[C] & string

interface ValueOfKind {
  text: string
  number: number
  flag: boolean
}

/** One answer: a category, one of its keys and a value of that key's kind. */
export type EmailAnswer = {
  [C in EmailCategory]: {
    [K in EmailKey<C>]: { category: C; key: K; value: ValueOfKind[Table[C][K] & AnswerValueKind] }
  }[EmailKey<C>]
}[EmailCategory]

/** The categories whose answers are a mail being sent, scheduled or saved. */
export type MailActionCategory = 'write' | 'schedule' | 'draft'

/** The three fields every mail action records first, in this order. */
export const MAIL_BODY_KEYS = ['recipient', 'subject', 'content'] as const

/** The key the judge stores: "email_", the category, "_" and the key. */
export function emailAnswerKey(answer: Pick<EmailAnswer, 'category' | 'key'>): string {
  return `email_${answer.category}_${answer.key}`
}

export function kindOf(answer: Pick<EmailAnswer, 'category' | 'key'>): AnswerValueKind {
  const keys: Readonly<Record<string, AnswerValueKind>> = EMAIL_ANSWER_TABLE[answer.category]
  const kind = keys[answer.key]
  if (kind === undefined) throw new Error(`未知的邮箱作答项: ${emailAnswerKey(answer)}`)
  return kind
}

/** The value as the judge receives it; a value of the wrong kind is a programming error. */
export function encodeAnswerValue(answer: EmailAnswer): string | number {
  const kind = kindOf(answer)
  const { value } = answer
  if (kind === 'flag' && typeof value === 'boolean') return value ? 'true' : 'false'
  if (kind === 'number' && typeof value === 'number') return value
  if (kind === 'text' && typeof value === 'string') return value
  throw new TypeError(`${emailAnswerKey(answer)} 需要 ${kind} 类型的值，收到 ${typeof value}`)
}
