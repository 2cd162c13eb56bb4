// What the contact and student pages of the demonstrations share: both describe a person by name,
// sex, birthday and a rich-text introduction.

import type { ColumnSpec, FieldSpec } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'
import { richTextPlain } from '@/utils/richText'

/** Date fields keep milliseconds, as the server stores them. */
export const MILLISECONDS = { valueFormat: 'x' }

export const PERSON_FILTERS: FieldSpec[] = [
  { field: 'name', label: '名字', kind: 'input', placeholder: '请输入名字' },
  { field: 'sex', label: '性别', kind: 'dictSelect', dictType: DICT_TYPE.SYSTEM_USER_SEX, placeholder: '请选择性别' },
  { field: 'createTime', label: '创建时间', kind: 'dateRange' },
]

/** The list's leading columns: number, name and sex. */
export function personColumns<Row>(): ColumnSpec<Row>[] {
  return [
    { field: 'id', label: '编号' },
    { field: 'name', label: '名字', tooltip: true },
    { field: 'sex', label: '性别', kind: 'dict', dictType: DICT_TYPE.SYSTEM_USER_SEX },
  ]
}

/** The introduction as its text, cut to the cell with a tooltip. */
export function descriptionColumn<Row>(): ColumnSpec<Row> {
  return { field: 'description', label: '简介', tooltip: true, formatter: (_row, value) => richTextPlain(value) }
}
