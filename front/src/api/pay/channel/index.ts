import { request } from '@/config/axios'

/** A channel configuration as the server keeps it: `config` is JSON text. */
export interface ChannelVO {
  id?: number
  appId: number
  code: string
  status: number
  feeRate?: number
  remark?: string
  config: string
}

/** The channel `code` of an app, or nothing when it is not configured. */
export function getChannel(appId: number, code: string): Promise<ChannelVO | null> {
  return request.get<ChannelVO | null>({ url: '/pay/channel/get', params: { appId, code } })
}

export function createChannel(data: ChannelVO): Promise<number> {
  return request.post<number>({ url: '/pay/channel/create', data })
}

export function updateChannel(data: ChannelVO): Promise<boolean> {
  return request.put<boolean>({ url: '/pay/channel/update', data })
}
