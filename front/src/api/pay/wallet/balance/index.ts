import { request } from '@/config/axios'
import { crudApi } from '@/api/crud'

export interface WalletVO {
  id: number
  userId: number
  userType: number
  balance: number
  totalExpense: number
  totalRecharge: number
  freezePrice: number
  createTime?: number
}

export const PayWalletApi = crudApi<WalletVO>('/pay/wallet')

/** A wallet by its `id` or by its owner's `userId`. */
export function getWallet(params: { id?: number; userId?: number }): Promise<WalletVO> {
  return request.get<WalletVO>({ url: '/pay/wallet/get', params })
}
