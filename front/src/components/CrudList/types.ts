// What a console list page and its form dialog are made of. A page states these records; the list
// and form behaviour (useCrudList, useCrudForm) and the templates (CrudListPage, CrudFormDialog)
// are shared by every page.

import type { FormRules } from 'element-plus'

import type { CrudApi, Id } from '@/api/crud'
import type { DetailItemSchema } from '@/components/Descriptions/types'

/** How a dictionary's values are typed in a select: whole numbers (default), texts or booleans. */
export type DictValueType = 'int' | 'str' | 'bool'

/** A choice of a select or radio group that is not a dictionary. */
export interface FieldOption {
  label: string
  value: string | number | boolean
}

/** The widgets a filter or form field can be. */
export type FieldKind =
  | 'input'
  | 'textarea'
  | 'password'
  | 'number'
  | 'dictSelect'
  | 'dictRadio'
  | 'select'
  | 'radio'
  | 'switch'
  | 'date'
  | 'datetime'
  | 'dateRange'

/** One input of a search bar or a form. */
export interface FieldSpec {
  field: string
  label: string
  kind: FieldKind
  /** Default: "请输入" + label for typed inputs, "请选择" + label for choices. */
  placeholder?: string
  /** Dictionary of dictSelect and dictRadio. */
  dictType?: string
  /** Typing of the dictionary's values; "int" when not given. */
  valueType?: DictValueType
  /** Choices of select and radio (a function is read on every render). */
  options?: FieldOption[] | (() => FieldOption[])
  /** Clearable inputs and selects; true when not given. */
  clearable?: boolean
  /** Width of the widget, e.g. "240px"; search fields default to 240px, form fields to 100%. */
  width?: string
  /** Form fields only: disabled while editing an existing record (codes fixed once created). */
  fixedOnUpdate?: boolean
  /** Form fields only: shown only while creating a record (an account's first password). */
  createOnly?: boolean
  /** Further props handed to the widget as they are (min, max, rows, maxlength, …). */
  props?: Record<string, unknown>
  /** Search fields only: the value the filter starts with and returns to on reset. */
  initial?: unknown
  /** Form fields only: a question-mark icon after the label whose tooltip says this. */
  tooltip?: string
  /** Form fields only: shown (and so validated) only while this holds for the record being edited. */
  shownWhen?: (formData: Record<string, unknown>) => boolean
}

/** How a table column draws its value. */
export type ColumnKind = 'text' | 'dict' | 'date' | 'status'

export interface ColumnSpec<Row = Record<string, unknown>> {
  field: string
  label: string
  /** "dict": DictTag of `dictType`; "date": dateFormatter (width 180); "status": the status switch. */
  kind?: ColumnKind
  dictType?: string
  width?: number | string
  minWidth?: number | string
  /** Own text of the cell (kind "text"). */
  formatter?(row: Row, value: unknown): string
  /** Cut long texts and show them in a tooltip. */
  tooltip?: boolean
  /** The header sorts the shown rows by this column. */
  sortable?: boolean
}

/** Columns under one common heading; their cells show the value as text or their `column-<field>` slot. */
export interface ColumnGroup {
  label: string
  columns: Array<Pick<ColumnSpec, 'field' | 'label' | 'width' | 'minWidth'>>
}

/** The row actions of the "操作" column; each is shown with its permission only. */
export interface RowActions {
  /**
   * Label of the toolbar's create button (" 新增" when not given); false: no button although the page
   * has a form dialog (records that are only edited).
   */
  create?: string | false
  /** Label of the edit link; " 编辑 " when not given, false for none. */
  edit?: string | false
  /** Label of the delete link; " 删除 " when not given, false for none. */
  delete?: string | false
  /** Rows that may not be deleted now (a published record): their delete link is disabled. */
  deleteDisabled?: (row: never) => boolean
  /** Rows that may not be edited (a record the server keeps for itself): their edit link is disabled. */
  editDisabled?: (row: never) => boolean
  /** Own question of the delete confirmation, naming the record by its id; common.delMessage when not given. */
  deleteConfirm?: (id: Id) => string
}

export interface TreeVariant {
  /** Rows open at first; true when not given. */
  expandAll?: boolean
  /** Label of the expand toggle; " 展开/折叠 " when not given. */
  toggleLabel?: string
}

export interface StatusSwitchVariant {
  /** The status field; "status" when not given. */
  field?: string
  /** The field naming the record in the confirm box; "name" when not given. */
  nameField?: string
  /** Own text of the confirm box from the action word ("启用"/"停用") and the record's name. */
  confirmText?: (action: string, name: string) => string
  /** Disable the switch for users without the update right. */
  disabledWithoutUpdate?: boolean
  /** False: the row takes the new status without reloading the list. */
  reload?: boolean
}

export interface DetailVariant {
  /** Title of the detail dialog; "详情" when not given. */
  title?: string
  /** Label of the row link; " 详情 " when not given. */
  label?: string
  /** Permission action of the link ("query" when not given). */
  action?: string
  schema: DetailItemSchema[]
  /** Columns of the description list; 1 when not given. */
  columns?: number
}

export interface EmbeddedVariant {
  /** The query field that carries the parent record's id, e.g. "customerId". */
  field: string
}

/** The calls a list page needs: page (or list for trees), get and delete, and what it offers. */
export type ListApi<Row> = Pick<CrudApi<Row>, 'delete'> &
  Partial<Pick<CrudApi<Row>, 'page' | 'list' | 'get' | 'deleteList' | 'updateStatus' | 'export'>>

/** How " 批量删除 " answers while no row is selected. */
export interface BatchDeleteVariant {
  /** Disabled while no row is selected. */
  disabledWhileEmpty?: boolean
  /** Error toast when clicked with nothing selected; the warning common.delNoData when not given. */
  emptyError?: string
}

/**
 * A list page: a search bar of `filters`, a table of `columns` with edit and delete links, a pager,
 * and the variants it turns on.
 */
export interface CrudListDescriptor<Row = Record<string, unknown>> {
  /** The list's name: the export is saved as "<name>.xls", e.g. "岗位列表". */
  name: string
  api: ListApi<Row>
  /** Permission prefix "<module>:<entity>", e.g. "system:post"; actions are appended with ":". */
  permission: string
  /** Rows per page; 10 when not given. */
  pageSize?: number
  filters: FieldSpec[]
  /** Fixed query fields sent with every page call (e.g. a type the page is opened for). */
  fixedQuery?: Record<string, unknown>
  columns: ColumnSpec<Row>[]
  /** Groups of columns after `columns`, each headed by its label (cells as text or by their slots). */
  columnGroups?: ColumnGroup[]
  actions?: RowActions
  /** Show " 导出 " (export permission); the API must offer `export`. */
  exportable?: boolean
  /** Full permission of " 导出 " when it is not `<permission>:export`. */
  exportPermission?: string
  /** Row key of the table; "id" when not given. */
  rowKey?: string
  /** Width of the "操作" column, for pages with many row links; it grows with the table when not given. */
  actionsWidth?: number | string
  /** Keep the "操作" column at the right edge while a wide table scrolls. */
  actionsFixed?: boolean
  tree?: TreeVariant
  /** The whole list in one call (`list`), shown without a pager; a short list that is not a tree. */
  wholeList?: boolean
  statusSwitch?: StatusSwitchVariant
  /** Selection column and " 批量删除 " (delete permission); the API must offer `deleteList`. */
  batchDelete?: boolean | BatchDeleteVariant
  /** A check-box column without batch delete: the page acts on `selection` (its toolbar slot). */
  selectable?: boolean
  detail?: DetailVariant
  /** A list inside a parent record's page, filtered by the parent's id. */
  embedded?: EmbeddedVariant
  /**
   * The page sets part of the query itself before the first load (e.g. an account selector that
   * loads by its change): no load when the page opens.
   */
  loadOnMount?: boolean
  /** Query fields that reset leaves as they are (set by the page, such as the chosen account). */
  keepOnReset?: string[]
  /** Striped table rows. */
  striped?: boolean
  /** The clicked row is highlighted and reported (`current-change`): a master list whose sub-lists follow it. */
  currentRow?: boolean
  /** No " 搜索 " and " 重置 ": a list without filters (the sub-list of a master row). */
  searchButtons?: false
}

/** The calls a form dialog needs. */
export type FormApi<Form> = Pick<CrudApi<unknown, Form>, 'get' | 'create' | 'update'>

/** A form dialog: fields, rules and the initial record. */
export interface CrudFormDescriptor<Form extends object = Record<string, unknown>> {
  api: FormApi<Form>
  /** Dialog width, e.g. "800"; "600" when not given. */
  width?: string | number
  /** Label width of the form; "80px" when not given. */
  labelWidth?: string
  /** Own dialog titles; "新增" and "编辑" when not given. */
  titles?: Partial<Record<FormType, string>>
  /** A fresh initial record (called on every opening). */
  initial: () => Form
  fields: FieldSpec[]
  rules?: FormRules
}

/** What a list page asks of its form dialog component. */
export interface CrudFormExposed {
  open: (type: FormType, id?: Id, ...extra: unknown[]) => Promise<void>
}

export type FormType = 'create' | 'update'
