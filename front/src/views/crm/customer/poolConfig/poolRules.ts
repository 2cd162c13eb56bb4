// The pool rules as the form holds them: loaded rules, or all off while the server has none.

import type { CustomerPoolConfigVO } from '@/api/crm/customer/poolConfig'

export interface PoolRulesForm {
  enabled: boolean
  contactExpireDays?: number
  dealExpireDays?: number
  notifyEnabled: boolean
  notifyDays?: number
}

/** The form of the server's rules; rules never saved are off. */
export function poolRulesForm(saved: CustomerPoolConfigVO | null | undefined): PoolRulesForm {
  return {
    enabled: saved?.enabled === true,
    contactExpireDays: saved?.contactExpireDays ?? undefined,
    dealExpireDays: saved?.dealExpireDays ?? undefined,
    notifyEnabled: saved?.notifyEnabled === true,
    notifyDays: saved?.notifyDays ?? undefined,
  }
}

/** Turning the pool off drops its day counts and the reminder; turning the reminder off drops its days. */
export function withoutOffRules(form: PoolRulesForm): PoolRulesForm {
  if (!form.enabled) return { enabled: false, contactExpireDays: undefined, dealExpireDays: undefined, notifyEnabled: false, notifyDays: undefined }
  if (!form.notifyEnabled) return { ...form, notifyDays: undefined }
  return { ...form }
}
