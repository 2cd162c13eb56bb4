// The home page's function cards: the children of the first menu the server gives the student,
// recognised by their ids.

import type { MenuNode } from '@/api/login/types'

import { SELF_TRAINING_PATH, TRAINING_LIST_PATH, WRONG_BOOK_PATH } from './practiceRoutes'

export const MENU_SELF_TRAINING = 5016
export const MENU_FORMAL_EXAM = 5017
export const MENU_PRACTICE_TASKS = 5022
export const MENU_SPRINT_TASKS = 5023
export const MENU_WRONG_BOOK = 5024

export const UNKNOWN_MENU_ICON = 'icon-error'
export const FEATURE_UNAVAILABLE = '功能未开放'

const MENU_ICONS: Readonly<Record<number, string>> = {
  [MENU_SELF_TRAINING]: 'icon-zizhuxunlian',
  [MENU_FORMAL_EXAM]: 'icon-kaoshi',
  [MENU_PRACTICE_TASKS]: 'icon-lianximoshi',
  [MENU_SPRINT_TASKS]: 'icon-chongcixunlian',
  [MENU_WRONG_BOOK]: 'icon-cuotiji',
}

/** Where a card leads: a page, after setting the exam mode when one is given. */
export interface MenuTarget {
  path: string
  examMode?: number
}

const MENU_TARGETS: Readonly<Record<number, MenuTarget>> = {
  [MENU_SELF_TRAINING]: { path: SELF_TRAINING_PATH },
  [MENU_PRACTICE_TASKS]: { path: TRAINING_LIST_PATH, examMode: 0 },
  [MENU_FORMAL_EXAM]: { path: TRAINING_LIST_PATH, examMode: 1 },
  [MENU_SPRINT_TASKS]: { path: TRAINING_LIST_PATH, examMode: 3 },
  [MENU_WRONG_BOOK]: { path: WRONG_BOOK_PATH },
}

export function menuIcon(id: number): string {
  return MENU_ICONS[id] ?? UNKNOWN_MENU_ICON
}

/** The card's target, or undefined for a menu this client does not know. */
export function menuTarget(id: number): MenuTarget | undefined {
  return MENU_TARGETS[id]
}

/** The cards: the children of the first menu entry (none when there is no menu). */
export function homeMenus(menus: readonly MenuNode[]): MenuNode[] {
  return menus[0]?.children ?? []
}

/** The wrong-answer book card shows its count once the book was opened in this window. */
export function cardLabel(menu: Pick<MenuNode, 'id' | 'name'>, wrongNum: number): string {
  return menu.id === MENU_WRONG_BOOK && wrongNum > 0 ? `${menu.name}(${wrongNum})` : menu.name
}

export interface MenuClickActions {
  setExamMode: (mode: number) => void
  go: (path: string) => unknown
  unavailable: (text: string) => void
}

/** A double-click on a card: set the exam mode where the card has one, then open its page. */
export function handleMenusClick(id: number, actions: MenuClickActions): void {
  const target = menuTarget(id)
  if (!target) {
    actions.unavailable(FEATURE_UNAVAILABLE)
    return
  }
  if (target.examMode !== undefined) actions.setExamMode(target.examMode)
  actions.go(target.path)
}
