import { request } from '@/config/axios'
import { crudApi } from '@/api/crud'

export interface NotifyLogVO {
  id: number
  status: number
  notifyTimes: number
  lastExecuteTime?: number
  response?: string
}

export interface NotifyTaskVO {
  id: number
  appId: number
  appName?: string
  merchantOrderId: string
  type: number
  dataId: number
  status: number
  notifyTimes: number
  maxNotifyTimes: number
  lastExecuteTime?: number
  nextNotifyTime?: number
  createTime?: number
  updateTime?: number
  logs?: NotifyLogVO[]
}

export const PayNotifyApi = crudApi<NotifyTaskVO>('/pay/notify')

export function getNotifyTaskDetail(id: number | string): Promise<NotifyTaskVO> {
  return request.get<NotifyTaskVO>({ url: '/pay/notify/get-detail', params: { id } })
}
