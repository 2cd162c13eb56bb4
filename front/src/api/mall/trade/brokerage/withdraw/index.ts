import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

/** A promoter's withdrawal request: amounts in fen. */
export interface BrokerageWithdrawVO {
  id: number
  userId: number
  userNickname?: string
  price: number
  feePrice: number
  type: number
  name: string
  accountNo: string
  bankName?: number | null
  bankAddress: string
  accountQrCodeUrl: string
  status: number
  auditTime?: number | null
  auditReason: string
  remark: string
  createTime?: number
}

export const BrokerageWithdrawApi = crudApi<BrokerageWithdrawVO>('/trade/brokerage-withdraw')

export const approveBrokerageWithdraw = (id: number) =>
  request.put<boolean>({ url: '/trade/brokerage-withdraw/approve', params: { id } })

export const rejectBrokerageWithdraw = (data: { id: number; auditReason: string }) =>
  request.put<boolean>({ url: '/trade/brokerage-withdraw/reject', data })
