// What the schema form derives from its items: placeholders and the model's initial values.

import { t } from '@/hooks/web/useI18n'

import type { ComponentProps, FormItemSchema, FormSetPropsType } from './types'

const TYPED = new Set(['Input', 'Autocomplete', 'InputNumber', 'InputPassword'])
const CHOSEN = new Set(['Select', 'SelectV2', 'TimePicker', 'DatePicker', 'TimeSelect'])
const RANGE_TYPES = new Set(['datetimerange', 'daterange', 'monthrange'])

/** Placeholder props of an item: "请输入"/"请选择" + label, start and end texts for ranges. */
export function placeholderProps(item: FormItemSchema): ComponentProps {
  const component = item.component ?? 'Input'
  const label = item.label ?? ''
  if (TYPED.has(component)) return { placeholder: `${t('common.inputText')}${label}` }
  if (!CHOSEN.has(component)) return {}
  const props = item.componentProps ?? {}
  if (RANGE_TYPES.has(String(props.type ?? '')) || props.isRange === true) {
    return { startPlaceholder: t('common.startTimeText'), endPlaceholder: t('common.endTimeText'), rangeSeparator: '-' }
  }
  return { placeholder: `${t('common.selectText')}${label}` }
}

/**
 * The model for `schema`: a hidden item's field is dropped, every other item (not a divider)
 * keeps its current value, else takes its `value`, else the empty text.
 */
export function initModel(schema: readonly FormItemSchema[], current: Record<string, unknown>): Record<string, unknown> {
  const model: Record<string, unknown> = { ...current }
  for (const item of schema) {
    if (item.hidden) {
      Reflect.deleteProperty(model, item.field)
    } else if (item.component !== 'Divider') {
      const has = Object.prototype.hasOwnProperty.call(model, item.field) && model[item.field] !== undefined
      model[item.field] = has ? model[item.field] : (item.value ?? '')
    }
  }
  return model
}

/** Sets the dotted `path` of `target` to `value`, creating records on the way. */
export function setByPath(target: Record<string, unknown>, path: string, value: unknown): void {
  const keys = path.split('.')
  let node = target
  for (const key of keys.slice(0, -1)) {
    const next = node[key]
    if (typeof next !== 'object' || next === null) node[key] = {}
    node = node[key] as Record<string, unknown>
  }
  node[keys.at(-1) as string] = value
}

/** Applies `setSchema` changes to the items they name. */
export function applySchemaChanges(schema: FormItemSchema[], changes: readonly FormSetPropsType[]): void {
  for (const { field, path, value } of changes) {
    for (const item of schema) {
      if (item.field === field) setByPath(item as unknown as Record<string, unknown>, path, value)
    }
  }
}
