import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

export interface SmsChannelVO {
  id?: number
  signature: string
  /** `SYSTEM_SMS_CHANNEL_CODE` (text values). */
  code: string
  status?: number
  remark: string
  apiKey: string
  apiSecret: string
  callbackUrl: string
  createTime?: number | string
}

/** Entry of the channel pickers. */
export interface SmsChannelSimpleVO {
  id: number
  signature: string
  code: string
}

export const SmsChannelApi = crudApi<SmsChannelVO>('/system/sms-channel')

export const getSimpleSmsChannelList = () => request.get<SmsChannelSimpleVO[]>({ url: '/system/sms-channel/simple-list' })
