// The form dialog's calls of an activity: the record as the form holds it (money in yuan) and as
// it is sent, with the SKU settings the chosen-product table collects at save time.

import type { CrudApi } from '@/api/crud'
import type { FormApi } from '@/components/CrudList/types'
import { t } from '@/hooks/web/useI18n'

export interface ActivityFormConversion<Form> {
  /** The loaded record as the form shows it; as loaded when not given. */
  load?: (record: Form) => Form
  /** The record to send: the form's values with the collected settings (a failed check throws). */
  save: (form: Form) => Form
}

export function activityFormApi<Form>(api: Pick<CrudApi<Form>, 'get' | 'create' | 'update'>, conversion: ActivityFormConversion<Form>): FormApi<Form> {
  return {
    get: async (id) => {
      const record = await api.get(id)
      return conversion.load ? conversion.load(record) : record
    },
    create: (data) => api.create(conversion.save(data)),
    update: (data) => api.update(conversion.save(data)),
  }
}

/** The rule of a required activity field (the console's "common.required" text). */
export function requiredRule(trigger: 'blur' | 'change' = 'blur') {
  return [{ required: true, message: t('common.required'), trigger }]
}

/** Rules of `fields`, each required. */
export function requiredRules(fields: readonly string[]): Record<string, ReturnType<typeof requiredRule>> {
  return Object.fromEntries(fields.map((field) => [field, requiredRule()]))
}

/** A date picker whose value is the epoch milliseconds. */
export const dateField = (field: string, label: string) => ({ field, label, kind: 'date' as const, props: { valueFormat: 'x' } })
