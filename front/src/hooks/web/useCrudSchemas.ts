// One column schema of a page gives its search bar, table columns, form and detail list.

import type { TableColumnCtx } from 'element-plus'
import type { VNode } from 'vue'
import { h, reactive } from 'vue'

import type { DetailItemSchema } from '@/components/Descriptions/types'
import { DictTag } from '@/components/DictTag'
import type { ComponentName, ComponentOption, ComponentProps, FormItemSchema } from '@/components/Form/types'
import type { TableColumnSchema } from '@/components/Table/types'
import { t } from '@/hooks/web/useI18n'
import { getBoolDictOptions, getDictOptions, getIntDictOptions } from '@/utils/dict'
import { DATE_TIME_FORMAT } from '@/utils/formatTime'

type Row = Record<string, unknown>
type Formatter = (row: Row, column: TableColumnCtx<Row>, value: unknown, index: number) => unknown

/** What one use (search, table, form, detail) changes of an entry. */
export interface CrudUse {
  show?: boolean
  component?: ComponentName
  label?: string
  value?: unknown
  componentProps?: ComponentProps
  api?: () => Promise<unknown>
  [key: string]: unknown
}

export interface ColumnSchema {
  field: string
  label?: string
  /** A dictionary type code: search and form selects, DictTag cells and details. */
  dictType?: string
  /** Typing of the form select's dictionary values: "number", "boolean", else text. */
  dictClass?: 'number' | 'boolean' | 'string'
  isSearch?: boolean
  isTable?: boolean
  isForm?: boolean
  isDetail?: boolean
  /**
   * Cell formatter of the table, or its name; formatDate and dateFormatter also date the detail.
   * (A method, so that formatters of narrower cell values fit.)
   */
  formatter?: string | { bivariant(row: Row, column: TableColumnCtx<Row>, value: unknown, index: number): unknown }['bivariant']
  search?: CrudUse
  table?: CrudUse
  form?: CrudUse
  detail?: CrudUse & { dateFormat?: string }
  children?: ColumnSchema[]
  [key: string]: unknown
}

export interface AllSchemas {
  searchSchema: FormItemSchema[]
  tableColumns: TableColumnSchema[]
  formSchema: FormItemSchema[]
  detailSchema: DetailItemSchema[]
}

/** Every entry, children included, depth first. */
function flatten(schema: readonly ColumnSchema[]): ColumnSchema[] {
  return schema.flatMap((entry) => [entry, ...flatten(entry.children ?? [])])
}

const ALL_OPTION: ComponentOption = { label: '全部', value: '' }

function searchItem(entry: ColumnSchema): FormItemSchema {
  const use = entry.search ?? {}
  const item: FormItemSchema = { component: use.component ?? 'Input', ...use, field: entry.field, label: use.label ?? entry.label }
  if (entry.dictType) {
    const options = getDictOptions(entry.dictType).map((option) => ({ label: option.label, value: String(option.value) }))
    item.componentProps = { ...(use.componentProps ?? {}), options: [ALL_OPTION, ...options] }
    if (!use.component) item.component = 'Select'
  }
  return item
}

/** The search bar's items. */
function searchSchemaOf(schema: readonly ColumnSchema[]): FormItemSchema[] {
  return flatten(schema)
    .filter((entry) => entry.isSearch === true || entry.search?.show === true)
    .map(searchItem)
}

function dictFormatter(dictType: string): Formatter {
  return (_row, _column, value): VNode =>
    h(DictTag, { type: dictType, value: value === undefined || value === null ? '' : String(value) })
}

/** Keys of a schema entry that describe the entry rather than the table column. */
const SCHEMA_ONLY_KEYS = ['search', 'table', 'form', 'detail', 'children', 'isSearch', 'isTable', 'isForm', 'isDetail', 'dictClass', 'dictType']

function omit(record: object, keys: readonly string[]): Row {
  return Object.fromEntries(Object.entries(record).filter(([key]) => !keys.includes(key)))
}

/** The table's column tree. */
function tableColumnsOf(schema: readonly ColumnSchema[]): TableColumnSchema[] {
  const columns: TableColumnSchema[] = []
  for (const entry of schema) {
    if (entry.isTable === false || entry.table?.show === false || !entry.field) continue
    const column = { ...omit(entry.table ?? {}, ['show']), ...omit(entry, SCHEMA_ONLY_KEYS), field: entry.field } as TableColumnSchema
    if (entry.dictType && !entry.formatter) column.formatter = dictFormatter(entry.dictType)
    if (typeof column.formatter === 'string') Reflect.deleteProperty(column, 'formatter')
    if (entry.children && entry.children.length > 0) column.children = tableColumnsOf(entry.children)
    columns.push(column)
  }
  return columns
}

function formItem(entry: ColumnSchema): FormItemSchema {
  const use = entry.form ?? {}
  const component = use.component ?? 'Input'
  const item: FormItemSchema = {
    component,
    value: use.value ?? (component === 'InputNumber' ? 0 : ''),
    ...use,
    field: entry.field,
    label: use.label ?? entry.label,
  }
  if (entry.dictType) {
    const options =
      entry.dictClass === 'number'
        ? getIntDictOptions(entry.dictType)
        : entry.dictClass === 'boolean'
          ? getBoolDictOptions(entry.dictType)
          : getDictOptions(entry.dictType)
    item.componentProps = { ...(use.componentProps ?? {}), options: options as unknown as ComponentOption[] }
    if (!use.component) item.component = 'Select'
  }
  return item
}

/** The form's items. */
function formSchemaOf(schema: readonly ColumnSchema[]): FormItemSchema[] {
  return flatten(schema)
    .filter((entry) => entry.field && entry.isForm !== false && entry.form?.show !== false)
    .map(formItem)
}

const DATE_FORMATTERS = new Set(['formatDate', 'dateFormatter'])

function isDateFormatter(formatter: ColumnSchema['formatter']): boolean {
  if (!formatter) return false
  return DATE_FORMATTERS.has(typeof formatter === 'string' ? formatter : formatter.name)
}

/** The detail list's items. */
function detailSchemaOf(schema: readonly ColumnSchema[]): DetailItemSchema[] {
  return flatten(schema)
    .filter((entry) => entry.field && entry.isDetail !== false && entry.detail?.show !== false)
    .map((entry) => {
      const use = entry.detail ?? {}
      const item: DetailItemSchema = { ...use, field: entry.field, label: use.label ?? entry.label ?? '' }
      if (entry.dictType) item.dictType = entry.dictType
      const dateFormat = use.dateFormat ?? (isDateFormatter(entry.formatter) ? DATE_TIME_FORMAT : undefined)
      if (dateFormat) item.dateFormat = dateFormat
      return item
    })
}

/** Loads the options of every item with an `api` once, translating their labels. */
async function loadApiOptions(items: FormItemSchema[]): Promise<void> {
  for (const item of items) {
    if (!item.api) continue
    try {
      const reply = await item.api()
      const labelField = item.componentProps?.optionsAlias?.labelField ?? 'label'
      const options = (Array.isArray(reply) ? reply : []).map((option: Row) =>
        typeof option[labelField] === 'string' ? { ...option, [labelField]: t(option[labelField] as string) } : option,
      )
      item.componentProps = { ...(item.componentProps ?? {}), options }
    } catch (error) {
      console.warn(`[表单] ${item.field} 的选项加载失败:`, error instanceof Error ? error.message : error)
    }
  }
}

export function useCrudSchemas(crudSchema: ColumnSchema[]): { allSchemas: AllSchemas; optionsLoaded: Promise<void> } {
  const allSchemas = reactive<AllSchemas>({
    searchSchema: searchSchemaOf(crudSchema),
    tableColumns: tableColumnsOf(crudSchema),
    formSchema: formSchemaOf(crudSchema),
    detailSchema: detailSchemaOf(crudSchema),
  })
  const optionsLoaded = Promise.all([
    loadApiOptions(allSchemas.searchSchema),
    loadApiOptions(allSchemas.formSchema),
  ]).then(() => undefined)
  return { allSchemas, optionsLoaded }
}
