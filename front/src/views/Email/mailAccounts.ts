// The sample accounts of the simulated mail client. One place for every address the window
// shows or fills in, so that a different exam room only changes this file.

/** The signed-in mailbox's user name, shown in the header and as the default nickname. */
export const MAIL_USER_NAME = 'demo'

/** The domain the English-account page offers new names under (shown after the input). */
export const MAIL_DOMAIN = 'kmail.example.com'

/** The mailbox's own address: header label and sender line. */
export const ACCOUNT_ADDRESS = `${MAIL_USER_NAME}@${MAIL_DOMAIN}`

/** The choices of "默认发信帐号". */
export const SENDER_ADDRESSES: readonly string[] = [ACCOUNT_ADDRESS, `${MAIL_USER_NAME}2024@${MAIL_DOMAIN}`]

/** What "快速填充考试内容" writes: the lecture invitation the exam asks for. */
export const EXAM_SAMPLE_MAIL = {
  recipient: 'lecture@example.edu.cn',
  cc: 'office@example.edu.cn',
  bcc: 'archive@example.edu.cn',
  subject: '讲座邀请',
  content: '我是XXX大学的XXX，我们非常荣幸地邀请您来我校进行一场讲座',
} as const
