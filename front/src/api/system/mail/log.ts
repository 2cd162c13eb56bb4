import { crudApi } from '@/api/crud'

export interface MailLogVO {
  id: number
  sendTime: number | string
  toMail: string
  userId?: number | null
  userType?: number | null
  templateTitle: string
  /** HTML. */
  templateContent: string
  templateParams: unknown
  /** `SYSTEM_MAIL_SEND_STATUS` (text values). */
  sendStatus: string
  accountId: number
  fromMail: string
  templateId: number
  templateCode: string
  templateNickname: string
  sendMessageId: string
  sendException: string
  createTime: number | string
}

export const MailLogApi = crudApi<MailLogVO>('/system/mail-log')
