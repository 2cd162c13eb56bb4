// The thing model's rules and body shaping, free of Vue and Element Plus so that every dialog of
// the function editor (and its unit tests) use the same ones.

import { dataTypeOptions, DataSpecsDataType, ThingModelType } from '@/api/iot/thingmodel'
import type { DataSpecs, DataSpecsListItem, ThingModelData, ThingModelParam, ThingModelProperty } from '@/api/iot/thingmodel'

/** A form validator as the form library calls it. */
export type Validator = (rule: unknown, value: unknown, callback: (error?: Error) => void) => void

/** One rule of a form field. */
export interface Rule {
  required?: boolean
  message?: string
  trigger?: 'blur' | 'change'
  validator?: Validator
}

/** Turns a check giving a message (or nothing) into a form validator. */
export function toValidator(check: (value: unknown) => string | undefined): Validator {
  return (_rule, value, callback) => {
    const message = check(value)
    callback(message === undefined ? undefined : new Error(message))
  }
}

const isBlank = (value: unknown) => value === undefined || value === null || String(value).trim() === ''
const notNumber = (value: unknown) => isBlank(value) || Number.isNaN(Number(value))

// CJK ideographs U+4E00–U+9FA5, ASCII letters and digits start a name; "-", "_", "/", "." may follow.
const FUNCTION_NAME = /^[\u4e00-\u9fa5a-zA-Z0-9][\u4e00-\u9fa5a-zA-Z0-9\-_/.]{0,29}$/
const IDENTIFIER = /^[a-zA-Z0-9_]{1,50}$/
const DIGITS_ONLY = /^\d+$/
export const RESERVED_IDENTIFIERS = ['set', 'get', 'post', 'property', 'event', 'time', 'value'] as const

export const NAME_MESSAGE =
  '支持中文、大小写字母、日文、数字、短划线、下划线、斜杠和小数点，必须以中文、英文或数字开头，不超过 30 个字符'
export const IDENTIFIER_MESSAGE = '支持大小写字母、数字和下划线，不超过 50 个字符'
export const RESERVED_MESSAGE = 'set, get, post, property, event, time, value 是系统保留字段，不能用于标识符定义'
export const DIGITS_MESSAGE = '标识符不能是纯数字'

export function checkFunctionName(value: unknown): string | undefined {
  if (isBlank(value)) return '功能名称不能为空'
  return FUNCTION_NAME.test(String(value)) ? undefined : NAME_MESSAGE
}

export function checkIdentifier(value: unknown): string | undefined {
  if (isBlank(value)) return '标识符不能为空'
  const text = String(value)
  if (!IDENTIFIER.test(text)) return IDENTIFIER_MESSAGE
  if ((RESERVED_IDENTIFIERS as readonly string[]).includes(text)) return RESERVED_MESSAGE
  if (DIGITS_ONLY.test(text)) return DIGITS_MESSAGE
  return undefined
}

/** The messages of a short label (bool names, enum descriptions). */
interface LabelMessages {
  empty: string
  start: string
  chars: string
  length: string
}

const LABEL_START = /^[\u4e00-\u9fa5a-zA-Z0-9]/
const LABEL_CHARS = /^[\u4e00-\u9fa5a-zA-Z0-9_-]*$/

function checkLabel(value: unknown, messages: LabelMessages): string | undefined {
  if (isBlank(value)) return messages.empty
  const text = String(value)
  if (!LABEL_START.test(text)) return messages.start
  if (!LABEL_CHARS.test(text)) return messages.chars
  if (text.length > 20) return messages.length
  return undefined
}

export const checkBoolName = (value: unknown) =>
  checkLabel(value, {
    empty: '布尔值名称不能为空',
    start: '布尔值名称必须以中文、英文字母或数字开头',
    chars: '布尔值名称只能包含中文、英文字母、数字、下划线和短划线',
    length: '布尔值名称长度不能超过 20 个字符',
  })

export const checkEnumName = (value: unknown) =>
  checkLabel(value, {
    empty: '枚举描述不能为空',
    start: '枚举描述必须以中文、英文字母或数字开头',
    chars: '枚举描述只能包含中文、英文字母、数字、下划线和短划线',
    length: '枚举描述长度不能超过20个字符',
  })

/** An enum value: a number that no other entry of `list` (besides the one at `index`) has. */
export function checkEnumValue(value: unknown, list: readonly DataSpecsListItem[], index: number): string | undefined {
  if (isBlank(value)) return '枚举值不能为空'
  if (Number.isNaN(Number(value))) return '枚举值必须是数字'
  const clash = list.some((item, i) => i !== index && !isBlank(item.value) && String(item.value) === String(value))
  return clash ? '枚举值不能重复' : undefined
}

export function checkEnumList(list: readonly DataSpecsListItem[] | undefined): string | undefined {
  if (!list || list.length === 0) return '请至少添加一个枚举项'
  if (list.some((item) => isBlank(item.value) || isBlank(item.name))) return '存在未填写的枚举值或描述'
  if (list.some((item) => Number.isNaN(Number(item.value)))) return '存在非数字的枚举值'
  const values = list.map((item) => String(item.value))
  return new Set(values).size === values.length ? undefined : '存在重复的枚举值'
}

export function checkMin(min: unknown, max: unknown): string | undefined {
  if (notNumber(min)) return '请输入有效的数值'
  if (!notNumber(max) && Number(min) >= Number(max)) return '最小值必须小于最大值'
  return undefined
}

export function checkMax(max: unknown, min: unknown): string | undefined {
  if (notNumber(max)) return '请输入有效的数值'
  if (!notNumber(min) && Number(max) <= Number(min)) return '最大值必须大于最小值'
  return undefined
}

export function checkStep(step: unknown, min: unknown, max: unknown): string | undefined {
  if (notNumber(step)) return '请输入有效的数值'
  if (Number(step) <= 0) return '步长必须大于0'
  if (!notNumber(min) && !notNumber(max) && Number(step) > Number(max) - Number(min)) {
    return '步长不能大于最大值和最小值的差值'
  }
  return undefined
}

export function checkArraySize(value: unknown): string | undefined {
  if (isBlank(value)) return '元素个数不能为空'
  return Number.isNaN(Number(value)) ? '元素个数必须是数字' : undefined
}

export function checkTextLength(value: unknown): string | undefined {
  if (isBlank(value)) return '文本长度不能为空'
  return Number.isNaN(Number(value)) ? '文本长度必须是数字' : undefined
}

/** `ThingModelFormRules`: the rules of the function form, shared by every dialog of the editor. */
export const ThingModelFormRules: Record<string, Rule[]> = {
  name: [
    { required: true, message: '功能名称不能为空', trigger: 'blur' },
    { validator: toValidator(checkFunctionName), trigger: 'blur' },
  ],
  type: [{ required: true, message: '功能类型不能为空', trigger: 'blur' }],
  identifier: [
    { required: true, message: '标识符不能为空', trigger: 'blur' },
    { validator: toValidator(checkIdentifier), trigger: 'blur' },
  ],
  'property.dataSpecs.childDataType': [{ required: true, message: '元素类型不能为空' }],
  'property.dataSpecs.size': [
    { required: true, message: '元素个数不能为空' },
    { validator: toValidator(checkArraySize), trigger: 'blur' },
  ],
  'property.dataSpecs.length': [
    { required: true, message: '请输入文本字节长度', trigger: 'blur' },
    { validator: toValidator(checkTextLength), trigger: 'blur' },
  ],
  'property.accessMode': [{ required: true, message: '请选择读写类型', trigger: 'change' }],
}

/**
 * `handleChange`: a new data type empties the type settings; every type but enum, bool and struct
 * names itself in `dataSpecs`, enum starts with one empty entry, bool with its two entries 0 and 1.
 */
export function resetDataSpecs(property: ThingModelProperty, dataType: string): void {
  property.dataSpecs = {}
  property.dataSpecsList = []
  switch (dataType) {
    case DataSpecsDataType.ENUM:
      property.dataSpecsList.push({ dataType: 'enum', name: '', value: '' })
      break
    case DataSpecsDataType.BOOL:
      property.dataSpecsList.push({ dataType: 'bool', name: '', value: 0 }, { dataType: 'bool', name: '', value: 1 })
      break
    case DataSpecsDataType.STRUCT:
      break
    default:
      property.dataSpecs.dataType = dataType
  }
}

/** "<label>-<value>" of a unit option split at its first "-": the unit's name and symbol. */
export function splitUnit(text: string): { unitName: string; unit: string } {
  const at = text.indexOf('-')
  if (at < 0) return { unitName: text, unit: '' }
  return { unitName: text.slice(0, at), unit: text.slice(at + 1) }
}

/** The unit option text of a data type's settings, "<label>-<value>", or "" when it has none. */
export function unitText(specs: DataSpecs | undefined): string {
  if (!specs || isBlank(specs.unitName)) return ''
  return `${String(specs.unitName)}-${String(specs.unit ?? '')}`
}

/** `removeDataSpecs`: drops the settings the data type does not use (an empty one). */
export function removeDataSpecs(sub: { dataSpecs?: DataSpecs; dataSpecsList?: DataSpecsListItem[] } | undefined): void {
  if (!sub) return
  if (sub.dataSpecs && Object.keys(sub.dataSpecs).length === 0) delete sub.dataSpecs
  if (Array.isArray(sub.dataSpecsList) && sub.dataSpecsList.length === 0) delete sub.dataSpecsList
}

const SUB_RECORDS = { [ThingModelType.PROPERTY]: 'property', [ThingModelType.SERVICE]: 'service', [ThingModelType.EVENT]: 'event' } as const

/**
 * `fillExtraAttributes`: the body sent for a function. Only the sub-record of its type goes, carrying
 * the function's identifier and name; the function's data type is the sub-record's.
 */
export function fillExtraAttributes(data: ThingModelData): ThingModelData {
  const body = JSON.parse(JSON.stringify(data)) as ThingModelData & Record<string, unknown>
  const key = SUB_RECORDS[body.type as keyof typeof SUB_RECORDS]
  if (!key) return body
  const sub = (body[key] ?? {}) as Record<string, unknown> & { dataSpecs?: DataSpecs; dataSpecsList?: DataSpecsListItem[] }
  removeDataSpecs(sub)
  body.dataType = sub.dataType as string | undefined
  sub.identifier = body.identifier
  sub.name = body.name
  body[key] = sub
  for (const other of Object.values(SUB_RECORDS)) if (other !== key) delete body[other]
  return body
}

/** A structure member from the nested dialog: the member's own data type goes to `childDataType`. */
export function toStructMember(draft: ThingModelProperty & { description?: string }): DataSpecsListItem {
  const member: DataSpecsListItem = {
    identifier: draft.identifier,
    name: draft.name,
    description: draft.description,
    dataType: 'struct',
    childDataType: draft.dataType,
  }
  const specs = draft.dataSpecs ?? {}
  if (Object.keys(specs).some((k) => k !== 'dataType')) member.dataSpecs = specs
  if (draft.dataSpecsList && draft.dataSpecsList.length > 0) member.dataSpecsList = draft.dataSpecsList
  return member
}

/** A parameter from the nested dialog, with the editor's direction. */
export function toParam(draft: ThingModelProperty & { description?: string }, direction: string): ThingModelParam {
  const param: ThingModelParam = {
    identifier: String(draft.identifier ?? ''),
    name: String(draft.name ?? ''),
    description: draft.description,
    dataType: String(draft.dataType ?? ''),
    paraOrder: 0,
    direction,
    dataSpecs: draft.dataSpecs,
    dataSpecsList: draft.dataSpecsList,
  }
  removeDataSpecs(param)
  return param
}

/** A structure member or parameter back into the nested dialog's draft. */
export function toDraft(entry: DataSpecsListItem): ThingModelProperty & { description?: string } {
  const dataType = String(entry.dataType === 'struct' && entry.childDataType ? entry.childDataType : entry.dataType ?? '')
  return {
    identifier: entry.identifier as string,
    name: entry.name as string,
    description: entry.description as string | undefined,
    dataType,
    dataSpecs: JSON.parse(JSON.stringify(entry.dataSpecs ?? { dataType })) as DataSpecs,
    dataSpecsList: JSON.parse(JSON.stringify(entry.dataSpecsList ?? [])) as DataSpecsListItem[],
  }
}

/**
 * Puts a confirmed entry into its list. An edited entry stays where it stands; a new one replaces
 * the entry with its identifier or is appended. An identifier that another entry already has
 * replaces that entry, so that no identifier appears twice.
 */
export function placeEntry<T extends { identifier?: unknown }>(list: readonly T[], entry: T, editingIndex: number): T[] {
  const clash = list.findIndex((item, i) => i !== editingIndex && item.identifier === entry.identifier)
  const next = [...list]
  if (clash >= 0) {
    next[clash] = entry
    if (editingIndex >= 0 && editingIndex < next.length) next.splice(editingIndex, 1)
    return next
  }
  if (editingIndex >= 0 && editingIndex < next.length) next[editingIndex] = entry
  else next.push(entry)
  return next
}

/** <value>(<label>) of a data type, or "-". */
export function dataTypeText(dataType: unknown): string {
  const option = dataTypeOptions.find((o) => o.value === dataType)
  return option ? `${option.value}(${option.label})` : '-'
}

const CALL_TYPES: Record<string, string> = { async: '异步调用', sync: '同步调用' }
const EVENT_TYPES: Record<string, string> = { info: '信息', alert: '告警', error: '故障' }

/** `DataDefinition`: the lines of a function's 数据定义 cell. */
export function dataDefinitionLines(model: ThingModelData): string[] {
  if (model.type === ThingModelType.SERVICE) return [`调用方式：${CALL_TYPES[model.service?.callType ?? ''] ?? ''}`]
  if (model.type === ThingModelType.EVENT) return [`事件类型：${EVENT_TYPES[model.event?.type ?? ''] ?? ''}`]
  const property = model.property
  const specs = property?.dataSpecs ?? {}
  switch (property?.dataType) {
    case 'int':
    case 'float':
    case 'double':
      return [`取值范围：${String(specs.min ?? '')}~${String(specs.max ?? '')}`]
    case 'text':
      return [`数据长度：${String(specs.length ?? '')}`]
    case 'bool':
    case 'enum': {
      const heading = property.dataType === 'bool' ? '布尔值：' : '枚举值：'
      return [heading, ...(property.dataSpecsList ?? []).map((item) => `${String(item.name)}-${String(item.value)}`)]
    }
    default:
      return ['-']
  }
}
