// The trade settings as the form shows them: the two amounts in yuan, every other loaded field as
// the server sent it (so that a save sends it back unchanged).

import type { ConfigVO } from '@/api/mall/trade/config'
import { fenToYuan, yuanToFen } from '@/utils'

/** The amounts typed in yuan and kept in whole fen. */
const MONEY_FIELDS = ['deliveryExpressFreePrice', 'brokerageWithdrawMinPrice'] as const

/** The form before the server's settings arrive (or when it has none). */
export function emptyTradeConfig(): ConfigVO {
  return {
    id: undefined,
    afterSaleRefundReasons: [],
    afterSaleReturnReasons: [],
    deliveryExpressFreeEnabled: false,
    deliveryExpressFreePrice: 0,
    deliveryPickUpEnabled: false,
    brokerageEnabled: false,
    brokerageEnabledCondition: undefined,
    brokerageBindMode: undefined,
    brokeragePosterUrls: [],
    brokerageFirstPercent: 0,
    brokerageSecondPercent: 0,
    brokerageWithdrawMinPrice: 0,
    brokerageWithdrawFeePercent: 0,
    brokerageFrozenDays: 0,
    brokerageWithdrawTypes: [],
  }
}

/** The settings read (fen) for the form (yuan); nothing read keeps the empty form. */
export function configToForm(reply: ConfigVO | null | undefined): ConfigVO {
  if (!reply) return emptyTradeConfig()
  const form: ConfigVO = { ...reply }
  for (const field of MONEY_FIELDS) form[field] = Number(fenToYuan(reply[field]))
  return form
}

/** A copy of the form as the server keeps it: the two amounts in whole fen (0.29 → 29, 99.9 → 9990). */
export function formToConfig(form: ConfigVO): ConfigVO {
  const config: ConfigVO = { ...form }
  for (const field of MONEY_FIELDS) config[field] = yuanToFen(form[field])
  return config
}
