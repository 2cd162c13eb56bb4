import { crudApi } from '@/api/crud'

export interface SmsLogVO {
  id: number
  channelId: number
  channelCode: string
  templateId: number
  templateCode: string
  templateType: number
  apiTemplateId: string
  mobile: string
  userId?: number | null
  userType?: number | null
  templateContent: string
  templateParams: unknown
  sendStatus: number
  sendTime?: number | string | null
  apiSendCode: string
  apiSendMsg: string
  apiSerialNo: string
  apiRequestId: string
  receiveStatus: number
  receiveTime?: number | string | null
  apiReceiveCode: string
  apiReceiveMsg: string
  createTime: number | string
}

export const SmsLogApi = crudApi<SmsLogVO>('/system/sms-log')
