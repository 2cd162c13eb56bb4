import { describe, expect, it } from 'vitest'

import type { MenuVO } from '@/api/mp/menu'

import {
  articlesOfPublished,
  canAddSubMenu,
  canAddTopMenu,
  Level,
  menusForSave,
  MENU_NOT_SELECTED,
  menuTreeOf,
  nameMaxLength,
  newSubMenu,
  newTopMenu,
  NOTHING_SELECTED,
  removeSelected,
  selectedMenu,
  subSelection,
  topAfterDrop,
  topSelection,
} from '../menu/menuTree'

const RECORDS: MenuVO[] = [
  { id: 1, parentId: 0, name: '教学', type: '' },
  { id: 2, parentId: 1, name: '本周课表', type: 'click', replyMessageType: 'text', replyContent: '见教务系统', replyMediaUrl: null },
  { id: 3, parentId: 1, name: '考试安排', type: 'view', url: 'https://www.xinghe.edu.cn/exam' },
  { id: 4, parentId: 0, name: '官网', type: 'view', url: 'https://www.xinghe.edu.cn' },
  { id: 5, parentId: 0, name: '图文', type: 'click', replyMessageType: 'news', replyArticles: [{ title: '周报', url: 'https://a/1' }] },
]

describe('menu records and tree', () => {
  it('records become a tree whose menus carry their reply', () => {
    const tree = menuTreeOf(RECORDS, 7)
    expect(tree.map((m) => m.name)).toEqual(['教学', '官网', '图文'])
    expect(tree[0]!.children!.map((m) => m.name)).toEqual(['本周课表', '考试安排'])
    const timetable = tree[0]!.children![0]!
    expect(timetable.reply).toMatchObject({ type: 'text', accountId: 7, content: '见教务系统', url: null, articles: [] })
    expect(timetable).not.toHaveProperty('replyContent')
    expect(tree[2]!.reply.articles).toEqual([{ title: '周报', url: 'https://a/1' }])
  })

  it('a record whose parent is not listed is a top menu', () => {
    expect(menuTreeOf([{ id: 9, parentId: 42, name: '孤儿' }], 1).map((m) => m.name)).toEqual(['孤儿'])
  })

  it('saving puts the reply fields back, with children only where there are some', () => {
    const tree = menuTreeOf(RECORDS, 7)
    tree[2]!.reply.url = 'https://media/1.png'
    const menus = menusForSave(tree)
    expect(menus.map((m) => m.name)).toEqual(['教学', '官网', '图文'])
    expect(menus[0]!.children!.map((m) => m.name)).toEqual(['本周课表', '考试安排'])
    expect(menus[0]!.children![0]).toMatchObject({ replyMessageType: 'text', replyContent: '见教务系统' })
    expect(menus[1]).not.toHaveProperty('children')
    expect(menus[2]).toMatchObject({ replyMessageType: 'news', replyMediaUrl: 'https://media/1.png', replyArticles: [{ title: '周报', url: 'https://a/1' }] })
    for (const menu of [...menus, ...menus[0]!.children!]) expect(menu).not.toHaveProperty('reply')
  })

  it('a new top menu saved without sub menus is sent without children', () => {
    expect(menusForSave([newTopMenu(1)])[0]).not.toHaveProperty('children')
  })
})

describe('article menus', () => {
  it('keep their chosen article list through loading and saving', () => {
    const articles = [{ title: '第 1 期', description: '周报', picUrl: 'https://p/1.png', url: 'https://a/1' }]
    const tree = menuTreeOf([{ id: 1, parentId: 0, name: '周报', type: 'article_view_limited', articleId: 'A1', replyArticles: articles }], 1)
    expect(tree[0]!.replyArticles).toEqual(articles)
    expect(menusForSave(tree)[0]).toMatchObject({ articleId: 'A1', replyArticles: articles })
  })

  it('take the first article list of a published item, the summary as description', () => {
    expect(articlesOfPublished([{ title: 'T', digest: 'D', picUrl: 'P', url: 'U' }])).toEqual([{ title: 'T', description: 'D', picUrl: 'P', url: 'U' }])
  })
})

describe('menu limits', () => {
  const tops = (n: number) => Array.from({ length: n }, () => newTopMenu(1))
  const withSubs = (n: number) => ({ ...newTopMenu(1), children: Array.from({ length: n }, () => newSubMenu(1)) })
  it.each([
    ['two top menus may get a third', tops(2), true],
    ['three top menus may get no fourth', tops(3), false],
  ])('%s', (_name, tree, allowed) => expect(canAddTopMenu(tree)).toBe(allowed))
  it.each([
    ['four sub menus may get a fifth', 4, true],
    ['five sub menus may get no sixth', 5, false],
  ])('%s', (_name, count, allowed) => expect(canAddSubMenu(withSubs(count))).toBe(allowed))
  it('names: 4 characters for a top menu, 7 for a sub menu', () => {
    expect([nameMaxLength(true), nameMaxLength(false)]).toEqual([4, 7])
  })
  it('new menus are text replies of the account', () => {
    expect(newTopMenu(3)).toMatchObject({ name: '菜单名称', children: [], reply: { type: 'text', accountId: 3 } })
    expect(newSubMenu(3)).toMatchObject({ name: '子菜单名称', reply: { type: 'text', accountId: 3 } })
    expect(newSubMenu(3)).not.toHaveProperty('children')
  })
})

describe('selection after a drop', () => {
  it.each([
    ['the selected first top menu dragged to the third place', '0', 0, 2, 2],
    ['another top menu dragged over the selected one', '1', 0, 2, 0],
    ['a top menu dragged before the selected one', '1', 2, 0, 2],
    ['a move that does not pass the selection', '0', 1, 2, 0],
    ['a selected sub menu selects its top menu at the new place', '0-1', 0, 1, 1],
    ['nothing selected selects nothing', MENU_NOT_SELECTED, 0, 2, undefined],
  ])('%s', (_name, activeIndex, from, to, selected) => {
    expect(topAfterDrop(activeIndex, from, to)).toBe(selected)
  })

  it('the selection of a top and a sub menu', () => {
    expect(topSelection(2)).toEqual({ activeIndex: '2', parentIndex: 2, level: Level.Parent, topIndex: 2, subIndex: -1 })
    expect(subSelection(1, 3)).toEqual({ activeIndex: '1-3', parentIndex: 1, level: Level.Child, topIndex: 1, subIndex: 3 })
  })
})

describe('removing the current menu', () => {
  const tree = menuTreeOf(RECORDS, 1)
  it.each([
    ['a top menu goes with its sub menus', topSelection(0), ['官网', '图文'], undefined],
    ['a sub menu goes alone', subSelection(0, 0), ['教学', '官网', '图文'], ['考试安排']],
    ['nothing selected changes nothing', NOTHING_SELECTED, ['教学', '官网', '图文'], ['本周课表', '考试安排']],
  ])('%s', (_name, selection, tops, firstChildren) => {
    const left = removeSelected(tree, selection)
    expect(left.map((m) => m.name)).toEqual(tops)
    if (firstChildren) expect(left[0]!.children!.map((m) => m.name)).toEqual(firstChildren)
    expect(tree).toHaveLength(3)
  })

  it('removing the last sub menu leaves the top menu without sub menus', () => {
    const one = [{ ...newTopMenu(1), children: [newSubMenu(1)] }]
    expect(removeSelected(one, subSelection(0, 0))[0]!.children).toEqual([])
  })

  it('the selected menu is found by its place', () => {
    expect(selectedMenu(tree, subSelection(0, 1))?.name).toBe('考试安排')
    expect(selectedMenu(tree, topSelection(1))?.name).toBe('官网')
    expect(selectedMenu(tree, NOTHING_SELECTED)).toBeUndefined()
  })
})
