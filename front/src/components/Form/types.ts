// Items of the schema-described form (and of the search bar, which is such a form).

import type { FormItemProps } from 'element-plus'

/** The widgets a form item can be ("Divider" draws a titled divider instead of an input). */
export type ComponentName =
  | 'Radio'
  | 'RadioButton'
  | 'Checkbox'
  | 'CheckboxButton'
  | 'Input'
  | 'Autocomplete'
  | 'InputNumber'
  | 'Select'
  | 'SelectV2'
  | 'Cascader'
  | 'Switch'
  | 'Slider'
  | 'TimePicker'
  | 'DatePicker'
  | 'Rate'
  | 'ColorPicker'
  | 'Transfer'
  | 'Divider'
  | 'TimeSelect'
  | 'TreeSelect'
  | 'InputPassword'
  | 'Editor'
  | 'UploadImg'
  | 'UploadImgs'
  | 'UploadFile'

/** A choice of a select, radio or checkbox item; `options` makes a group. */
export interface ComponentOption {
  label?: string
  value?: unknown
  disabled?: boolean
  options?: ComponentOption[]
  [key: string]: unknown
}

export interface ComponentOptionsAlias {
  labelField?: string
  valueField?: string
}

/** Props handed to the widget, with the few the form itself reads. */
export interface ComponentProps {
  options?: ComponentOption[]
  optionsAlias?: ComponentOptionsAlias
  /** Render each option through the page slot "<field>-option". */
  optionsSlot?: boolean
  /** Page slots handed to the widget: widget slot name → page slot name. */
  slots?: Record<string, string>
  style?: Record<string, string> | string
  placeholder?: string
  startPlaceholder?: string
  endPlaceholder?: string
  rangeSeparator?: string
  clearable?: boolean
  type?: string
  isRange?: boolean
  [key: string]: unknown
}

/** Column of an item when the form lays items out in columns (`isCol`). */
export interface ColProps {
  span?: number
  xs?: number
  sm?: number
  md?: number
  lg?: number
  xl?: number
}

export interface FormItemSchema {
  field: string
  label?: string
  component?: ComponentName
  /** Initial value. */
  value?: unknown
  componentProps?: ComponentProps
  formItemProps?: Partial<FormItemProps> & Record<string, unknown>
  colProps?: ColProps
  /** HTML shown in a help tooltip beside the label (sanitised). */
  labelMessage?: string
  hidden?: boolean
  /** Loads the options: its result replaces `componentProps.options`. */
  api?: () => Promise<unknown>
}

/** One change of `setSchema`: the property at `path` (dotted) of the item `field` becomes `value`. */
export interface FormSetPropsType {
  field: string
  path: string
  value: unknown
}

export interface FormProps {
  schema?: FormItemSchema[]
  isCol?: boolean
  model?: Record<string, unknown>
  autoSetPlaceholder?: boolean
  isCustom?: boolean
  labelWidth?: string | number
  vLoading?: boolean
  [key: string]: unknown
}
