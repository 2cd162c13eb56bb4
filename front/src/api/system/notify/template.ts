import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

/** An in-site message template; `params` are the names the server found in the content. */
export interface NotifyTemplateVO {
  id?: number
  name: string
  code: string
  nickname: string
  content: string
  params?: string[]
  /** `SYSTEM_NOTIFY_TEMPLATE_TYPE`. */
  type?: number
  status?: number
  remark: string
  createTime?: number | string
}

/** The test dialog's form as it is posted. */
export interface NotifySendReqVO {
  templateCode: string
  templateParams: Record<string, unknown>
  /** `USER_TYPE`: 1 member, 2 administrator. */
  userType: number
  userId?: number | string
  content: string
  params: string[]
}

export const NotifyTemplateApi = crudApi<NotifyTemplateVO>('/system/notify-template')

/** Sends one message from a template; resolves with the new message's id. */
export const sendNotify = (data: NotifySendReqVO) => request.post<number>({ url: '/system/notify-template/send-notify', data })
