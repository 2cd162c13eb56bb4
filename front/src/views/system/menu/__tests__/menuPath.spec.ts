import { describe, expect, it } from 'vitest'

import { MenuKind } from '@/utils/constants'

import { isShownFor } from '../menu'
import { menuPathError, PATH_MUST_NOT_START_WITH_SLASH, PATH_MUST_START_WITH_SLASH } from '../menuPath'

describe('menuPathError', () => {
  it.each([
    ['top-level directory without "/"', MenuKind.DIR, 0, 'system', PATH_MUST_START_WITH_SLASH],
    ['top-level directory with "/"', MenuKind.DIR, 0, '/system', undefined],
    ['top-level page without "/"', MenuKind.MENU, 0, 'home', PATH_MUST_START_WITH_SLASH],
    ['child page with "/"', MenuKind.MENU, 1, '/user', PATH_MUST_NOT_START_WITH_SLASH],
    ['child page without "/"', MenuKind.MENU, 1, 'user', undefined],
    ['top-level https address', MenuKind.MENU, 0, 'https://www.example.com', undefined],
    ['child http address', MenuKind.MENU, 1, 'http://intranet', undefined],
    ['top-level mailto address', MenuKind.DIR, 0, 'mailto:jwc@xinghe.edu.cn', undefined],
    ['child tel address', MenuKind.MENU, 1, 'tel:13910880001', undefined],
    ['button without a path', MenuKind.BUTTON, 0, '', undefined],
    ['button with "/" under a parent', MenuKind.BUTTON, 1, '/x', undefined],
  ])('%s', (_case, type, parentId, path, expected) => {
    expect(menuPathError({ type, parentId, path })).toBe(expected)
  })
})

describe('isShownFor', () => {
  it.each([
    [MenuKind.DIR, ['icon', 'path', 'visible', 'alwaysShow'], ['component', 'componentName', 'permission', 'keepAlive']],
    [MenuKind.MENU, ['icon', 'path', 'component', 'componentName', 'permission', 'visible', 'alwaysShow', 'keepAlive'], []],
    [MenuKind.BUTTON, ['permission'], ['icon', 'path', 'component', 'componentName', 'visible', 'alwaysShow', 'keepAlive']],
  ])('type %i shows %j and hides %j', (type, shown, hidden) => {
    for (const field of ['parentId', 'name', 'type', 'sort', 'status', ...shown]) expect(isShownFor(field, type)).toBe(true)
    for (const field of hidden) expect(isShownFor(field, type)).toBe(false)
  })
})
