import { crudApi } from '@/api/crud'

export interface DemoTransferVO {
  id?: number
  type: number
  /** Fen on the wire. */
  price?: number
  userName?: string
  alipayLogonId?: string
  openid?: string
  transferStatus?: number
  payTransferId?: number
  payChannelCode?: string
  transferTime?: number
  createTime?: number
  /** Present when the demo record knows the app that pays it. */
  appId?: number
}

export const DemoTransferApi = crudApi<DemoTransferVO>('/pay/demo-transfer')
