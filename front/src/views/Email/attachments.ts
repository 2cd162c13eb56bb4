// Attachment files of the writing page: picked from disk or written in the page. Nothing leaves
// the page; only the names are recorded when the mail is sent.

import type { MailAttachment } from './mailForm'

const KB = 1024
const MB = 1024 * 1024

export const SAMPLE_ATTACHMENT_NAME = '讲座邀请详细信息.txt'
export const DEFAULT_CREATED_TEXT = '这是一个示例附件内容'

let nextAttachmentId = 1

export function megabytesText(bytes: number): string {
  return `${(bytes / MB).toFixed(2)}MB`
}

export function kilobytesText(bytes: number): string {
  return `${(bytes / KB).toFixed(2)}KB`
}

/** A file chosen with "添加附件", sized in megabytes. */
export function pickedAttachment(file: File): MailAttachment {
  return { id: nextAttachmentId++, name: file.name, sizeText: megabytesText(file.size), file }
}

/** A plain-text file written in the page, sized in kilobytes. */
export function textAttachment(name: string, text: string): MailAttachment {
  const file = new File([text], name, { type: 'text/plain' })
  return { id: nextAttachmentId++, name, sizeText: kilobytesText(file.size), file }
}

/** The lecture invitation that goes with the exam's sample mail, dated today. */
export function lectureInvitationText(today: Date = new Date()): string {
  return [
    '讲座邀请',
    '',
    '尊敬的老师：',
    '',
    '您好！我校诚挚邀请您来校举办一场专题讲座，与师生分享您的研究成果与经验。',
    '讲座时间与地点可根据您的安排另行商定，届时我们将做好接待与场地准备。',
    '期待您的回复。',
    '',
    `邀请日期：${today.toLocaleDateString()}`,
  ].join('\n')
}

export function createExamAttachment(today: Date = new Date()): MailAttachment {
  return textAttachment(SAMPLE_ATTACHMENT_NAME, lectureInvitationText(today))
}
