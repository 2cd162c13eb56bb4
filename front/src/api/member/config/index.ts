import { request } from '@/config/axios'

/** How points pay for orders and are earned by paying; money in fen. */
export interface MemberConfigVO {
  id?: number
  pointTradeDeductEnable: boolean
  /** Fen one point is worth. */
  pointTradeDeductUnitPrice: number
  /** Most points one order may use; 0 = unlimited. */
  pointTradeDeductMaxPrice: number
  /** Points given per yuan paid. */
  pointTradeGivePoint: number
}

/** The saved settings, or nothing before the first save. */
export const getConfig = () => request.get<MemberConfigVO | null>({ url: '/member/config/get' })

export const saveConfig = (data: MemberConfigVO) => request.put<boolean>({ url: '/member/config/save', data })
