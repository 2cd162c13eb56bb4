// Where a menu's route path may start: a top-level menu's path is absolute, a child's relative to
// its parent's; external addresses are taken as they are.

import { MenuKind } from '@/utils/constants'

const EXTERNAL_PREFIXES = ['http:', 'https:', 'mailto:', 'tel:']

export const PATH_MUST_START_WITH_SLASH = '路径必须以 / 开头'
export const PATH_MUST_NOT_START_WITH_SLASH = '路径不能以 / 开头'

export function isExternalMenuPath(path: string): boolean {
  return EXTERNAL_PREFIXES.some((prefix) => path.startsWith(prefix))
}

/** Why a directory's or page's path cannot be saved, or undefined when it can (buttons have none). */
export function menuPathError(menu: { type: number; parentId: number; path: string }): string | undefined {
  if (menu.type !== MenuKind.DIR && menu.type !== MenuKind.MENU) return undefined
  const path = menu.path ?? ''
  if (isExternalMenuPath(path)) return undefined
  if (menu.parentId === 0 && !path.startsWith('/')) return PATH_MUST_START_WITH_SLASH
  if (menu.parentId !== 0 && path.startsWith('/')) return PATH_MUST_NOT_START_WITH_SLASH
  return undefined
}
