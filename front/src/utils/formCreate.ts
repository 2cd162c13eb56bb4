// A process form travels as text: its form-create options as one JSON text (`conf`) and each rule as
// a JSON text of its own (`fields`). These helpers turn a designer's form into that text and back.
//
// Stored forms are data: rules are read with plain JSON parsing, so a function text in a rule
// (an event handler, a validator, an options parser) stays a text. form-create itself would compile
// such texts while it renders, so a preview leaves them out altogether, and the designer gets them
// behind a mark that keeps them texts and is taken off again when the form is saved.
import type { Ref } from 'vue'
import { isRef } from 'vue'

import { isRecord } from './typeGuards'

/** A form-create rule as stored: plain data. */
export type FormRule = Record<string, unknown>

/** What is read from and written to the form-create designer. */
export interface FormDesigner {
  getOption: () => object
  getJson: () => string
  setOption: (option: object) => void
  setRule: (rules: FormRule[]) => void
}

/** A stored form made ready to render: rules, options and (optionally) field values. */
export interface FormPreview {
  rule: FormRule[]
  option: Record<string, unknown>
  value?: Record<string, unknown>
}

/** One field of a stored form, as the model settings and the instance report list them. */
export interface FormField {
  field: string
  title: string
  type: unknown
  required: boolean
}

function parseObject(text: string, what: string): Record<string, unknown> {
  let parsed: unknown
  try {
    parsed = JSON.parse(text)
  } catch (error) {
    throw new Error(`${what}不是有效的 JSON：${error instanceof Error ? error.message : String(error)}`, { cause: error })
  }
  if (!isRecord(parsed)) throw new Error(`${what}应为 JSON 对象`)
  return parsed
}

/** The designer's form options as JSON text (`conf`). */
export function serializeFormOption(designer: Pick<FormDesigner, 'getOption'>): string {
  return JSON.stringify(withoutInertMarks(designer.getOption()))
}

/** The designer's rules, each as its own JSON text, in the form's order (`fields`). */
export function serializeFormRules(designer: Pick<FormDesigner, 'getJson'>): string[] {
  const rules: unknown = withoutInertMarks(JSON.parse(designer.getJson()))
  if (!Array.isArray(rules)) throw new Error('表单设计器的规则应为列表')
  return rules.map((rule) => JSON.stringify(rule))
}

/** The stored rule texts as rules, one by one, by plain JSON parsing: nothing in them is run. */
export function parseFormRules(fields: readonly string[] | null | undefined): FormRule[] {
  return (fields ?? []).map((text, index) => parseObject(text, `表单第 ${index + 1} 项`))
}

/** Puts a stored form into the designer, its function texts behind the inert mark. */
export function loadDesignerForm(designer: Pick<FormDesigner, 'setOption' | 'setRule'>, conf: string, fields: readonly string[]): void {
  designer.setOption(withInertMarks(parseObject(conf, '表单配置')))
  designer.setRule(parseFormRules(fields).map((rule) => withInertMarks(rule)))
}

// The texts form-create would compile into functions (see its JSON helpers).
const FUNCTION_TEXT = /^\s*(\[\[FORM-CREATE-PREFIX-|\$FN:|\$FNX:|\$EXEC:|\$GLOBAL:|function[\s(])/

/** Whether form-create would turn this value into code. */
export function isFunctionText(value: unknown): boolean {
  return typeof value === 'string' && FUNCTION_TEXT.test(value)
}

/** A copy of the value without the function texts at any depth (arrays keep their other items). */
export function withoutFunctionTexts<T>(value: T): T {
  if (Array.isArray(value)) return value.filter((item) => !isFunctionText(item)).map((item) => withoutFunctionTexts(item) as unknown) as T
  if (!isRecord(value)) return value
  const copy: Record<string, unknown> = {}
  for (const [key, item] of Object.entries(value)) {
    if (isFunctionText(item)) continue
    copy[key] = withoutFunctionTexts(item)
  }
  return copy as T
}

/** Put before a stored function text handed to the designer: form-create sees a plain text. */
export const INERT_MARK = '[[KESTROVA-STORED-TEXT]]'

/** Every text of `value`, at any depth, through `change`. */
function mapTexts<T>(value: T, change: (text: string) => string): T {
  if (typeof value === 'string') return change(value) as T
  if (Array.isArray(value)) return value.map((item) => mapTexts(item as unknown, change)) as T
  if (!isRecord(value)) return value
  const copy: Record<string, unknown> = {}
  for (const [key, item] of Object.entries(value)) copy[key] = mapTexts(item, change)
  return copy as T
}

/** A copy with every function text behind the inert mark. */
export function withInertMarks<T>(value: T): T {
  return mapTexts(value, (text) => (isFunctionText(text) ? `${INERT_MARK}${text}` : text))
}

/** A copy with the inert marks taken off, the stored texts as they were. */
export function withoutInertMarks<T>(value: T): T {
  return mapTexts(value, (text) => (text.startsWith(INERT_MARK) ? text.slice(INERT_MARK.length) : text))
}

/**
 * Fills a form preview record (or the record a reference holds) from a stored form: its options, its
 * rules without function texts and, when given, the field values.
 */
export function loadFormPreview(
  target: FormPreview | Ref<FormPreview>,
  conf: string,
  fields: readonly string[],
  value?: Record<string, unknown>,
): void {
  const record = isRef(target) ? target.value : target
  record.option = withoutFunctionTexts(parseObject(conf, '表单配置'))
  record.rule = parseFormRules(fields).map((rule) => withoutFunctionTexts(rule))
  if (value) record.value = value
}

/**
 * Adds the rule's field to `list` when it has both a field name and a title (the title after
 * `prefix` and "." when one is given), then its children's fields, without a prefix.
 */
export function collectFormFields(rule: FormRule, list: FormField[], prefix?: string): void {
  const { field, title } = rule
  if (field && title) {
    list.push({
      field: String(field),
      title: prefix ? `${prefix}.${String(title)}` : String(title),
      type: rule.type,
      required: Boolean(rule.$required),
    })
  }
  const children = rule.children
  if (!Array.isArray(children)) return
  for (const child of children) {
    if (isRecord(child)) collectFormFields(child, list)
  }
}

/** The fields of a stored form, in the form's order. */
export function formFieldsOf(fields: readonly string[] | null | undefined): FormField[] {
  const list: FormField[] = []
  for (const rule of parseFormRules(fields)) collectFormFields(rule, list)
  return list
}
