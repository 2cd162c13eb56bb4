import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

export interface MailAccountVO {
  id?: number
  mail: string
  username: string
  password: string
  host: string
  port: number
  sslEnable: boolean
  starttlsEnable: boolean
  createTime?: number | string
}

export const MailAccountApi = crudApi<MailAccountVO>('/system/mail-account')

export const getSimpleMailAccountList = () => request.get<Array<{ id: number; mail: string }>>({ url: '/system/mail-account/simple-list' })
