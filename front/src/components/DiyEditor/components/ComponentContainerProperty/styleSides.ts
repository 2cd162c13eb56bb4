// The style tab's slider groups: a group's own value sets its four sides at once.

import type { ComponentStyle } from '../../catalogue'

type SideField = Exclude<keyof ComponentStyle, 'bgType' | 'bgColor' | 'bgImg' | 'height'>

export interface StyleSide {
  label: string
  field: SideField
}

export interface StyleSideGroup {
  label: string
  /** The convenience value that sets every side. */
  field: 'margin' | 'padding' | 'borderRadius'
  sides: StyleSide[]
}

export const STYLE_SIDE_GROUPS: readonly StyleSideGroup[] = [
  {
    label: '外部边距',
    field: 'margin',
    sides: [
      { label: '上', field: 'marginTop' },
      { label: '右', field: 'marginRight' },
      { label: '下', field: 'marginBottom' },
      { label: '左', field: 'marginLeft' },
    ],
  },
  {
    label: '内部边距',
    field: 'padding',
    sides: [
      { label: '上', field: 'paddingTop' },
      { label: '右', field: 'paddingRight' },
      { label: '下', field: 'paddingBottom' },
      { label: '左', field: 'paddingLeft' },
    ],
  },
  {
    label: '边框圆角',
    field: 'borderRadius',
    sides: [
      { label: '上左', field: 'borderTopLeftRadius' },
      { label: '上右', field: 'borderTopRightRadius' },
      { label: '下右', field: 'borderBottomRightRadius' },
      { label: '下左', field: 'borderBottomLeftRadius' },
    ],
  },
]

/** Sets a group's own value and each of its four sides. */
export function setAllSides(style: ComponentStyle, group: StyleSideGroup, value: number): void {
  style[group.field] = value
  for (const side of group.sides) style[side.field] = value
}
