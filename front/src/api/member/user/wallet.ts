import { request } from '@/config/axios'

/** Changes a member's wallet balance by `balance` fen (signed). */
export const updateWalletBalance = (data: { userId: number; balance: number }) =>
  request.put<boolean>({ url: '/pay/wallet/update-balance', data })
