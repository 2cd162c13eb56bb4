// How an interface select turns a server reply into options. A field setting is either a plain
// field name ("nickname") or a template with placeholders ("${nickname} (${id})"). The stored
// option parse function is server-supplied text and is never run.

export interface SelectOption {
  label: string
  value: unknown
}

const PLACEHOLDER = /\$\{\s*([^}\s]+)\s*\}/g

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value)
}

/** The elements of a reply: a list, or the `list` of a record (a page); nothing otherwise. */
export function replyElements(reply: unknown): unknown[] {
  if (Array.isArray(reply)) return reply
  if (isRecord(reply) && Array.isArray(reply.list)) return reply.list
  return []
}

export function isTemplate(setting: string): boolean {
  return /\$\{[^}]*\}/.test(setting)
}

/**
 * The template filled from the element. A placeholder naming a field the element lacks warns on
 * the console and is left empty.
 */
export function fillTemplate(template: string, element: Record<string, unknown>): string {
  return template.replace(PLACEHOLDER, (_whole, name: string) => {
    if (!Object.hasOwn(element, name)) {
      console.warn(`[接口选择器] 选项数据中没有字段 "${name}"（模板 "${template}"）`)
      return ''
    }
    const value = element[name]
    return value === null || value === undefined ? '' : String(value)
  })
}

function fieldValue(setting: string, element: unknown): unknown {
  if (!isRecord(element)) return element
  if (isTemplate(setting)) return fillTemplate(setting, element)
  if (!Object.hasOwn(element, setting)) {
    console.warn(`[接口选择器] 选项数据中没有字段 "${setting}"`)
    return undefined
  }
  return element[setting]
}

/** One option per element of the reply, labelled and valued by the two field settings. */
export function optionsOf(reply: unknown, labelField: string, valueField: string): SelectOption[] {
  return replyElements(reply).map((element) => {
    const label = fieldValue(labelField, element)
    return {
      label: label === null || label === undefined ? '' : String(label),
      value: fieldValue(valueField, element),
    }
  })
}

const CHECK_ORIGIN = 'http://api-select.invalid'

/**
 * Whether an address stays on the exam server: a path below the REST base, with no scheme, no
 * host and no backslashes (which browsers read as slashes). Absolute addresses would carry the
 * user's token to whatever host they name.
 */
export function isServerPath(url: string): boolean {
  if (!url || /[\\\s]/.test(url)) return false
  if (/^[a-z][a-z0-9+.-]*:/i.test(url) || url.startsWith('//')) return false
  try {
    return new URL(url, `${CHECK_ORIGIN}/base/`).origin === CHECK_ORIGIN
  } catch {
    return false
  }
}

/** The POST body of an interface select: its JSON text, or null (with the reason) when not an object. */
export function parseBody(data: string | undefined): { body: Record<string, unknown> } | { error: string } {
  if (!data || !data.trim()) return { body: {} }
  try {
    const parsed: unknown = JSON.parse(data)
    if (isRecord(parsed)) return { body: parsed }
    return { error: '请求参数必须是 JSON 对象' }
  } catch (error) {
    return { error: `请求参数不是有效的 JSON：${error instanceof Error ? error.message : String(error)}` }
  }
}

/** Placeholders shown by a radio or checkbox group that has no options yet. */
export const PLACEHOLDER_OPTIONS: readonly SelectOption[] = [
  { label: '选项1', value: '选项1' },
  { label: '选项2', value: '选项2' },
]
