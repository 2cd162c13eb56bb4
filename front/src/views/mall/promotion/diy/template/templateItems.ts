// What the template decoration page edits: the template's basic settings (its tab bar) and its two
// pages, "首页" and "我的", and in which order a save writes them.

import { omit } from 'lodash-es'

import type { DiyPageVO } from '@/api/mall/promotion/diy/page'
import type { DiyTemplatePropertyVO, DiyTemplateVO } from '@/api/mall/promotion/diy/template'

export interface TemplateItem {
  name: string
  icon: string
}

/** The items in order; item 0 is the template itself, the others its page of the same name. */
export const TEMPLATE_ITEMS: readonly TemplateItem[] = [
  { name: '基础设置', icon: 'ep:iphone' },
  { name: '首页', icon: 'ep:home-filled' },
  { name: '我的', icon: 'ep:user-filled' },
]

/** Session storage key of the item shown, kept across the page's "重置" (a reload of the view). */
export const ITEM_INDEX_KEY = 'diy_page_index'

/** The item index left by "重置" (0 when none or out of range); the key is removed once read. */
export function takeItemIndex(storage: Pick<Storage, 'getItem' | 'removeItem'>): number {
  const stored = Number(storage.getItem(ITEM_INDEX_KEY))
  storage.removeItem(ITEM_INDEX_KEY)
  return Number.isInteger(stored) && stored >= 0 && stored < TEMPLATE_ITEMS.length ? stored : 0
}

export type DecorationRecord = DiyTemplateVO | DiyPageVO

/**
 * The record an item edits: the one kept when it was last left, else the template (item 0) or its
 * page of that name. A template without that page gets an unsaved page of defaults (no `id`).
 */
export function recordOf(template: DiyTemplatePropertyVO, kept: ReadonlyMap<string, DecorationRecord>, index: number): DecorationRecord {
  const name = TEMPLATE_ITEMS[index]!.name
  const keptRecord = kept.get(name)
  if (keptRecord) return keptRecord
  if (index === 0) return template
  return template.pages.find((page) => page.name === name) ?? { templateId: template.id, name, property: '', previewPicUrls: [] }
}

/** Whether an item's record exists on the server (a missing page is shown but never saved). */
export function isStored(record: DecorationRecord): boolean {
  return record.id !== undefined && record.id !== null
}

/** The template's own record: its pages are saved one by one, not inside it. */
function withoutPages(record: DecorationRecord): DiyTemplateVO {
  return omit(record as DiyTemplatePropertyVO, 'pages')
}

export type SaveStep = { kind: 'template'; record: DiyTemplateVO } | { kind: 'page'; record: DiyPageVO }

/**
 * What "保存" writes, in order: the template's basic settings, then each page that is stored, as
 * shown (the item on screen) or as kept when it was left. Pages never opened are left as stored.
 */
export function saveSteps(
  template: DiyTemplatePropertyVO,
  kept: ReadonlyMap<string, DecorationRecord>,
  shownIndex: number,
  shown: DecorationRecord,
): SaveStep[] {
  const basic = shownIndex === 0 ? shown : (kept.get(TEMPLATE_ITEMS[0]!.name) ?? template)
  const steps: SaveStep[] = [{ kind: 'template', record: withoutPages(basic) }]
  TEMPLATE_ITEMS.forEach((item, index) => {
    if (index === 0) return
    const record = shownIndex === index ? shown : kept.get(item.name)
    if (record && isStored(record)) steps.push({ kind: 'page', record: record as DiyPageVO })
  })
  return steps
}
