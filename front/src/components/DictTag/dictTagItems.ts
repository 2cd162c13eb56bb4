// Which options a DictTag shows, and how each looks.

import type { DictOption } from '@/store/modules/dict'

export type DictTagValue = string | number | boolean | ReadonlyArray<string | number | boolean> | null | undefined

export type TagType = 'success' | 'info' | 'warning' | 'danger' | undefined

export interface DictTagItem {
  key: string
  label: string
  type: TagType
  /** Inline style: white text for a css class, its colour too when that is a hexadecimal colour. */
  style: Record<string, string>
}

const TAG_TYPES = new Set(['success', 'info', 'warning', 'danger'])
const HEX_COLOUR = /^#([0-9a-f]{3}|[0-9a-f]{6})$/i

/** The value as a list of texts: a text is split at the separator, a list element by element. */
export function valueTexts(value: DictTagValue, separator: string): string[] {
  if (value === undefined || value === null || value === '') return []
  if (Array.isArray(value)) return value.map(String)
  if (typeof value === 'string') return value.split(separator)
  return [String(value)]
}

function tagType(colorType: string): TagType {
  // "primary", "default" and empty all give the plain tag.
  return TAG_TYPES.has(colorType) ? (colorType as TagType) : undefined
}

function tagStyle(cssClass: string): Record<string, string> {
  if (!cssClass) return {}
  const style: Record<string, string> = { color: '#fff' }
  if (HEX_COLOUR.test(cssClass)) {
    style.backgroundColor = cssClass
    style.borderColor = cssClass
  }
  return style
}

/** The tags of the options whose value is among `value`, in the dictionary's order. */
export function dictTagItems(options: readonly DictOption[], value: DictTagValue, separator = ','): DictTagItem[] {
  const wanted = new Set(valueTexts(value, separator))
  if (wanted.size === 0) return []
  return options
    .filter((option) => wanted.has(String(option.value)))
    .map((option) => ({
      key: String(option.value),
      label: option.label,
      type: tagType(option.colorType ?? ''),
      style: tagStyle(option.cssClass ?? ''),
    }))
}
