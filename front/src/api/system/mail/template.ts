import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

export interface MailTemplateVO {
  id?: number
  code: string
  name: string
  title: string
  /** Rich text. */
  content: string
  accountId?: number
  nickname: string
  status?: number
  remark: string
  params?: string[]
  createTime?: number | string
}

export interface MailSendReqVO {
  mail: string
  templateCode: string
  templateParams: Record<string, unknown>
}

export const MailTemplateApi = crudApi<MailTemplateVO>('/system/mail-template')

/** Sends one mail from a template; resolves with the send log's id. */
export const sendMail = (data: MailSendReqVO) => request.post<number>({ url: '/system/mail-template/send-mail', data })
