import request from '@/config/axios'

export interface PaySummaryRespVO {
  /** Fen. */
  rechargePrice: number
}

export const getWalletRechargePrice = () => request.get<PaySummaryRespVO>({ url: '/statistics/pay/summary' })
