import { crudApi } from '@/api/crud'

export interface WalletTransactionVO {
  id: number
  walletId: number
  title: string
  price: number
  balance: number
  createTime?: number
}

export const WalletTransactionApi = crudApi<WalletTransactionVO>('/pay/wallet-transaction')
