import type { RowSpec } from './rows'

/** A section of a page described as data: heading, optional paragraph and link, framed rows. */
export interface SectionSpec {
  heading?: string
  paragraph?: string
  link?: string
  rows: RowSpec[]
}
