import { request } from '@/config/axios'
import { crudApi } from '@/api/crud'
import type { SimpleOption } from '@/api/crud'

export interface AppVO {
  id?: number
  appKey: string
  name: string
  status: number
  remark?: string
  orderNotifyUrl: string
  refundNotifyUrl: string
  transferNotifyUrl?: string
  /** Codes of the channels configured for the app (list rows only). */
  channelCodes?: string[]
  createTime?: number
}

export const PayAppApi = crudApi<AppVO>('/pay/app')

/** Every app as {id, name}, for the selects of the record lists. */
export function getAppList(): Promise<SimpleOption[]> {
  return request.get<SimpleOption[]>({ url: '/pay/app/list' })
}
