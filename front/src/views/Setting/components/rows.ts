// Rows described as data, for the long runs of plain setting rows on most pages.
import type { ChildType } from '../tabs'
import type { IconName } from './icons'
import type { LineButton, LineOption, LineType } from './lineTypes'
import { optionsOf } from './lineTypes'

export interface RowSpec {
  /** No type: a title without a control. */
  type?: LineType
  title: string
  title2?: string
  showHelpIcon?: boolean
  /** Grey text under the title. */
  note?: string
  buttonOne?: LineButton
  btnGroup?: LineButton[]
  options?: LineOption[]
  selectWidth?: number
  /** The sub-page the row's button opens. */
  child?: ChildType
}

export function toggle(title: string, note?: string): RowSpec {
  return { type: 'switch', title, note }
}

/** A row whose unlabelled button shows an arrow (into a sub-page when `child` is given). */
export function arrow(title: string, child?: ChildType): RowSpec {
  return { type: 'button', title, child, buttonOne: { name: '', icon: 'arrow-right' } }
}

/** A row whose unlabelled button shows the share mark (a page that would open elsewhere). */
export function external(title: string): RowSpec {
  return { type: 'button', title, buttonOne: { name: '', icon: 'share' } }
}

export function labelled(title: string, name: string, icon?: IconName): RowSpec {
  return { type: 'button', title, buttonOne: { name, icon } }
}

export function choice(title: string, labels: string[], selectWidth = 180): RowSpec {
  return { type: 'select', title, options: optionsOf(...labels), selectWidth }
}

export function plain(title: string, note?: string): RowSpec {
  return { title, note }
}
