import { request } from '@/config/axios'

/** The trade settings: amounts in fen on the wire, percentages 0–100. */
export interface ConfigVO {
  id?: number
  afterSaleRefundReasons: string[]
  afterSaleReturnReasons: string[]
  deliveryExpressFreeEnabled: boolean
  deliveryExpressFreePrice: number
  deliveryPickUpEnabled: boolean
  brokerageEnabled: boolean
  brokerageEnabledCondition?: number
  brokerageBindMode?: number
  brokeragePosterUrls: string[]
  brokerageFirstPercent?: number
  brokerageSecondPercent?: number
  brokerageWithdrawMinPrice: number
  brokerageWithdrawFeePercent?: number
  brokerageFrozenDays?: number
  brokerageWithdrawTypes: number[]
  /** The map service key the store form's location picker needs (read only). */
  tencentLbsKey?: string
  [field: string]: unknown
}

/** The settings, or nothing on a server that never saved them. */
export const getTradeConfig = () => request.get<ConfigVO | null>({ url: '/trade/config/get' })

export const saveTradeConfig = (data: ConfigVO) => request.put<boolean>({ url: '/trade/config/save', data })
