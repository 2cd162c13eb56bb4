// Building exam-point records and keeping at most one per setting in a list.

import type { KaodianRecord } from '@/store/modules/settings'

export type SettingValue = boolean | number | string

const CONTENT_PREFIX = 'windows'
const READABLE_PREFIX = 'Windows设置'
const ON_TEXT = '开启'
const OFF_TEXT = '关闭'

/** The value as the student reads it: on/off for booleans, the plain text otherwise. */
export function readableValue(value: SettingValue): string {
  if (typeof value === 'boolean') return value ? ON_TEXT : OFF_TEXT
  return String(value)
}

/** The key that identifies one setting in the list, without its value. */
export function contentKeyPrefix(categoryKey: string, itemKey: string): string {
  return `${CONTENT_PREFIX}@${categoryKey}@${itemKey}@`
}

export function buildKaodianRecord(
  categoryTitle: string,
  itemLabel: string,
  categoryKey: string,
  itemKey: string,
  value: SettingValue,
): KaodianRecord {
  return {
    contentIn: `${READABLE_PREFIX}${categoryTitle}-${itemLabel}: ${readableValue(value)}`,
    content: `${contentKeyPrefix(categoryKey, itemKey)}${String(value)}`,
    scoreRate: '1',
  }
}

/**
 * Puts `record` in place of the first record of the same setting, keeping the list's order, or
 * appends it when the setting has none yet. Changes the list in place.
 */
export function upsertKaodianRecord(
  list: KaodianRecord[],
  record: KaodianRecord,
  keyPrefix: string,
): void {
  const index = list.findIndex((existing) => existing.content.startsWith(keyPrefix))
  if (index === -1) list.push(record)
  else list.splice(index, 1, record)
}
