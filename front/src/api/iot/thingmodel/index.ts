import type { Id } from '@/api/crud'
import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

/** `ThingModelType`: what a function of a product is. */
export const ThingModelType = {
  PROPERTY: 1,
  SERVICE: 2,
  EVENT: 3,
} as const

/** `ThingModelAccessMode`. */
export const ThingModelAccessMode = {
  READ_WRITE: { label: '读写', value: 'rw' },
  READ_ONLY: { label: '只读', value: 'r' },
} as const

/** `ThingModelServiceCallType`. */
export const ThingModelServiceCallType = {
  ASYNC: { label: '异步调用', value: 'async' },
  SYNC: { label: '同步调用', value: 'sync' },
} as const

/** `ThingModelEventType`. */
export const ThingModelEventType = {
  INFO: { label: '信息', value: 'info' },
  ALERT: { label: '告警', value: 'alert' },
  ERROR: { label: '故障', value: 'error' },
} as const

/** `ThingModelParamDirection`. */
export const ThingModelParamDirection = {
  INPUT: 'input',
  OUTPUT: 'output',
} as const

/** `DataSpecsDataType`, in the order of every selection list. */
export const DataSpecsDataType = {
  INT: 'int',
  FLOAT: 'float',
  DOUBLE: 'double',
  ENUM: 'enum',
  BOOL: 'bool',
  TEXT: 'text',
  DATE: 'date',
  STRUCT: 'struct',
  ARRAY: 'array',
} as const

export type DataType = (typeof DataSpecsDataType)[keyof typeof DataSpecsDataType]

/** Each data type with its label; shown as <value>(<label>). */
export const dataTypeOptions: ReadonlyArray<{ value: DataType; label: string }> = [
  { value: 'int', label: '整数型' },
  { value: 'float', label: '单精度浮点型' },
  { value: 'double', label: '双精度浮点型' },
  { value: 'enum', label: '枚举型' },
  { value: 'bool', label: '布尔型' },
  { value: 'text', label: '文本型' },
  { value: 'date', label: '时间型' },
  { value: 'struct', label: '结构体' },
  { value: 'array', label: '数组' },
]

/** A data type's `dataSpecs` object: its bounds and settings (min/max/step/unit, length, array element, …). */
export type DataSpecs = Record<string, unknown> & { dataType?: string }

/** An entry of an enum or bool list, or a structure member. */
export type DataSpecsListItem = Record<string, unknown>

/** A property (also the shape of a structure member or parameter being edited). */
export interface ThingModelProperty {
  identifier?: string
  name?: string
  accessMode?: string
  dataType?: string
  dataSpecs?: DataSpecs
  dataSpecsList?: DataSpecsListItem[]
  [key: string]: unknown
}

export interface ThingModelParam {
  identifier: string
  name: string
  description?: string
  dataType: string
  paraOrder: number
  direction: string
  dataSpecs?: DataSpecs
  dataSpecsList?: DataSpecsListItem[]
}

export interface ThingModelService {
  identifier?: string
  name?: string
  callType?: string
  inputParams?: ThingModelParam[]
  outputParams?: ThingModelParam[]
}

export interface ThingModelEvent {
  identifier?: string
  name?: string
  type?: string
  outputParams?: ThingModelParam[]
}

/** A function of a product's thing model. */
export interface ThingModelData {
  id?: number
  productId?: number
  productKey?: string
  identifier?: string
  name?: string
  description?: string
  type: number
  dataType?: string
  property?: ThingModelProperty
  service?: ThingModelService
  event?: ThingModelEvent
}

/** Calls under /iot/thing-model. */
export const ThingModelApi = {
  ...crudApi<ThingModelData>('/iot/thing-model'),
  getThingModelList: (params: { type?: number; productId?: Id }) =>
    request.get<ThingModelData[]>({ url: '/iot/thing-model/list', params }),
  getThingModelListByProductId: (params: object) =>
    request.get<ThingModelData[]>({ url: '/iot/thing-model/list-by-product-id', params }),
}
