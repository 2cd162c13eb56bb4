// Shapes of the setting row's properties.
import type { IconName } from './icons'

export type LineType = 'switch' | 'button' | 'buttonGroup' | 'select'

export interface LineButton {
  /** Label; an empty name shows the icon alone. */
  name: string
  icon?: IconName
  /** A borderless text button rather than a framed one. */
  text?: boolean
}

export interface LineOption {
  label: string
  value: string
}

/** One of several controls sharing a row. */
export interface LineControl {
  type: LineType
  name?: string
  icon?: IconName
  text?: boolean
  btnGroupOptions?: LineButton[]
  selectOptions?: LineOption[]
  selectWidth?: number
}

/** Select options from their labels, each label being its own value. */
export function optionsOf(...labels: string[]): LineOption[] {
  return labels.map((label) => ({ label, value: label }))
}
