import { describe, expect, it, vi } from 'vitest'

import type { MenuNode } from '@/api/login/types'

import { cardLabel, handleMenusClick, homeMenus, menuIcon } from '../homeMenus'

function actions() {
  return { setExamMode: vi.fn(), go: vi.fn(), unavailable: vi.fn() }
}

describe('the home cards', () => {
  it.each([
    [5016, 'icon-zizhuxunlian', undefined, '/selfTraining'],
    [5022, 'icon-lianximoshi', 0, '/selfTraining/trainingList'],
    [5017, 'icon-kaoshi', 1, '/selfTraining/trainingList'],
    [5023, 'icon-chongcixunlian', 3, '/selfTraining/trainingList'],
    [5024, 'icon-cuotiji', undefined, '/wrongBook'],
  ])('card %i shows %s, sets mode %s and opens %s', (id, icon, mode, path) => {
    expect(menuIcon(id)).toBe(icon)
    const calls = actions()
    handleMenusClick(id, calls)
    if (mode === undefined) expect(calls.setExamMode).not.toHaveBeenCalled()
    else expect(calls.setExamMode).toHaveBeenCalledWith(mode)
    expect(calls.go).toHaveBeenCalledWith(path)
    expect(calls.unavailable).not.toHaveBeenCalled()
  })

  it('answers an unknown card with "功能未开放" and its error icon', () => {
    expect(menuIcon(6001)).toBe('icon-error')
    const calls = actions()
    handleMenusClick(6001, calls)
    expect(calls.unavailable).toHaveBeenCalledWith('功能未开放')
    expect(calls.go).not.toHaveBeenCalled()
    expect(calls.setExamMode).not.toHaveBeenCalled()
  })

  it('takes the children of the first menu', () => {
    const child = { id: 5016, parentId: 5000, name: '自主训练', path: 'a' }
    const menus: MenuNode[] = [
      { id: 5000, parentId: 0, name: '学生端', path: '/s', children: [child] },
      { id: 7000, parentId: 0, name: '其它', path: '/o', children: [{ ...child, id: 7001 }] },
    ]
    expect(homeMenus(menus)).toEqual([child])
    expect(homeMenus([])).toEqual([])
  })

  it.each([
    [5024, 3, '错题集(3)'],
    [5024, 0, '错题集'],
    [5016, 3, '错题集'],
  ])('card %i with %i wrong questions reads %s', (id, count, label) => {
    expect(cardLabel({ id, name: '错题集' }, count)).toBe(label)
  })
})
