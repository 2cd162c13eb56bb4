// The member settings as the form shows them: the point's worth in yuan, the rest as stored.

import type { MemberConfigVO } from '@/api/member/config'
import { fenToYuan, yuanToFen } from '@/utils'

/** Defaults of a server that has never saved the settings. */
export function defaultMemberConfig(): MemberConfigVO {
  return { pointTradeDeductEnable: true, pointTradeDeductUnitPrice: 0, pointTradeDeductMaxPrice: 0, pointTradeGivePoint: 0 }
}

/** The settings read from the server for the form; an empty reply keeps the defaults. */
export function configToForm(reply: MemberConfigVO | null | undefined): MemberConfigVO {
  if (!reply) return defaultMemberConfig()
  return { ...defaultMemberConfig(), ...reply, pointTradeDeductUnitPrice: Number(fenToYuan(reply.pointTradeDeductUnitPrice)) }
}

/** The form's settings as the server keeps them: the unit price back in whole fen. */
export function formToConfig(form: MemberConfigVO): MemberConfigVO {
  return { ...form, pointTradeDeductUnitPrice: yuanToFen(form.pointTradeDeductUnitPrice) }
}
