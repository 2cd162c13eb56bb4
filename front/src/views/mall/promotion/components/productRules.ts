// Checks of the activity SKU settings, read by dotted path from each SKU.

import type { RuleConfig } from '@/views/mall/product/spu/components'

export const atLeast = (minimum: number) => (value: unknown) => Number(value) >= minimum
export const above = (minimum: number) => (value: unknown) => Number(value) > minimum

/** A rule on `productConfig.<field>`. */
export function configRule(field: string, rule: (value: unknown) => boolean, message: string): RuleConfig {
  return { name: `productConfig.${field}`, rule, message }
}
