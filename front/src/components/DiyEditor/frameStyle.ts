// The frame a widget is drawn in: its style record's margins, paddings, corners and background.

import type { CSSProperties } from 'vue'

import type { ComponentStyle } from './catalogue'

type Sides = [top: number, right: number, bottom: number, left: number]

function sides(style: Partial<ComponentStyle>, names: readonly (keyof ComponentStyle)[], all: keyof ComponentStyle): Sides {
  const fallback = Number(style[all] ?? 0) || 0
  return names.map((name) => {
    const value = style[name]
    return typeof value === 'number' ? value : fallback
  }) as Sides
}

const px = (values: Sides) => values.map((value) => `${value}px`).join(' ')

/** CSS of a widget's frame; a record without style (the divider) gives an empty frame. */
export function frameStyle(style: Partial<ComponentStyle> | undefined): CSSProperties {
  if (style === undefined || style === null) return {}
  const css: CSSProperties = {
    margin: px(sides(style, ['marginTop', 'marginRight', 'marginBottom', 'marginLeft'], 'margin')),
    padding: px(sides(style, ['paddingTop', 'paddingRight', 'paddingBottom', 'paddingLeft'], 'padding')),
    borderRadius: px(sides(style, ['borderTopLeftRadius', 'borderTopRightRadius', 'borderBottomRightRadius', 'borderBottomLeftRadius'], 'borderRadius')),
    overflow: 'hidden',
  }
  if (style.bgType === 'img' && style.bgImg) {
    css.background = `url(${JSON.stringify(style.bgImg)}) no-repeat center / 100% 100%`
  } else if (style.bgColor) {
    css.background = style.bgColor
  }
  return css
}
