// Rules of the follow-up form: which kinds link contacts and opportunities, and one entry per record.

import { BizTypeEnum } from '@/api/crm/permission'

/** Only customers' follow-ups name the contacts and opportunities they concerned. */
export function linksRecords(bizType: number): boolean {
  return bizType === BizTypeEnum.CRM_CUSTOMER
}

/** `listed` followed by those of `added` not yet listed (by id): adding a record twice lists it once. */
export function mergeById<T extends { id?: number }>(listed: readonly T[], added: readonly T[]): T[] {
  const seen = new Set(listed.map((row) => row.id))
  const merged = [...listed]
  for (const row of added) {
    if (seen.has(row.id)) continue
    seen.add(row.id)
    merged.push(row)
  }
  return merged
}
