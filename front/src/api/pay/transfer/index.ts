import { request } from '@/config/axios'
import { crudApi } from '@/api/crud'

export interface TransferVO {
  id: number
  appId?: number
  no?: string
  merchantTransferId: string
  channelTransferNo?: string
  type: number
  status: number
  price: number
  subject?: string
  userName?: string
  alipayLogonId?: string
  openid?: string
  channelCode?: string
  userIp?: string
  notifyUrl?: string
  channelNotifyData?: string
  successTime?: number
  createTime?: number
}

/** What a business system sends to start a transfer. */
export interface TransferCreateRequest {
  appId?: number
  merchantTransferId: string
  type: number
  price: number
  subject: string
  userName?: string
  alipayLogonId?: string
  openid?: string
  channelCode: string
}

export const PayTransferApi = crudApi<TransferVO>('/pay/transfer')

export function createTransfer(data: TransferCreateRequest): Promise<number> {
  return request.post<number>({ url: '/pay/transfer/create', data })
}
