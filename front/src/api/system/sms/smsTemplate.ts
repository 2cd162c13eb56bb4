import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

export interface SmsTemplateVO {
  id?: number
  /** `SYSTEM_SMS_TEMPLATE_TYPE`. */
  type?: number
  status?: number
  code: string
  name: string
  content: string
  params?: string[]
  remark: string
  apiTemplateId: string
  channelId?: number
  channelCode?: string
  createTime?: number | string
}

export interface SmsSendReqVO {
  mobile: string
  templateCode: string
  templateParams: Record<string, unknown>
}

export const SmsTemplateApi = crudApi<SmsTemplateVO>('/system/sms-template')

/** Sends one SMS from a template; resolves with the send log's id. */
export const sendSms = (data: SmsSendReqVO) => request.post<number>({ url: '/system/sms-template/send-sms', data })
