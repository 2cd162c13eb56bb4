// Placeholders, choices and sizes of one search or form field.

import { t } from '@/hooks/web/useI18n'
import { getBoolDictOptions, getIntDictOptions, getStrDictOptions } from '@/utils/dict'

import type { FieldOption, FieldSpec } from './types'

const TYPED_KINDS = new Set(['input', 'textarea', 'password', 'number'])

/** The field's placeholder: its own, else "请输入"/"请选择" followed by the label. */
export function placeholderOf(spec: FieldSpec): string {
  if (spec.placeholder !== undefined) return spec.placeholder
  const prefix = TYPED_KINDS.has(spec.kind) ? t('common.inputText') : t('common.selectText')
  return `${prefix}${spec.label}`
}

/** The choices of a select or radio field: its dictionary typed by `valueType`, or its options. */
export function optionsOf(spec: FieldSpec): FieldOption[] {
  if (spec.dictType) {
    if (spec.valueType === 'str') return getStrDictOptions(spec.dictType)
    if (spec.valueType === 'bool') return getBoolDictOptions(spec.dictType)
    return getIntDictOptions(spec.dictType)
  }
  const options = spec.options
  return typeof options === 'function' ? options() : (options ?? [])
}
