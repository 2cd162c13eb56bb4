// How an icon name is drawn: "svg-icon:<name>" from the page's symbol sprite, "<set>:<name>" by
// the icon runtime.

export const SPRITE_ICON_PREFIX = 'svg-icon:'

export type IconSource =
  | { kind: 'sprite'; symbolId: string }
  | { kind: 'set'; prefix: string; name: string }
  | { kind: 'none' }

export function iconSourceOf(icon: string | undefined | null): IconSource {
  if (!icon) return { kind: 'none' }
  if (icon.startsWith(SPRITE_ICON_PREFIX)) {
    const rest = icon.slice(SPRITE_ICON_PREFIX.length)
    return rest ? { kind: 'sprite', symbolId: `icon-${rest}` } : { kind: 'none' }
  }
  const colon = icon.indexOf(':')
  if (colon <= 0 || colon === icon.length - 1) return { kind: 'none' }
  return { kind: 'set', prefix: icon.slice(0, colon), name: icon.slice(colon + 1) }
}
