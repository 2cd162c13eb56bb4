import { describe, expect, it } from 'vitest'

import { moveQuestion, RECYCLE, RESTORE, shelfQuestion, SPU_TABS, tabLabel } from '../spuList'

describe('the product list texts', () => {
  it('labels each tab with its count, 0 before the counts arrive', () => {
    expect(SPU_TABS.map((tab) => tabLabel(tab, { '0': 8, '4': 1 }))).toEqual([
      '出售中(8)',
      '仓库中(0)',
      '已售罄(0)',
      '警戒库存(0)',
      '回收站(1)',
    ])
  })

  it.each([
    [1, '确认要上架"Python 教材"吗？'],
    [0, '确认要下架"Python 教材"吗？'],
  ])('asks before turning the switch to %i', (status, text) => {
    expect(shelfQuestion(status, 'Python 教材')).toBe(text)
  })

  it.each([
    [RECYCLE, -1, '确认要"键盘"加入到回收站吗？'],
    [RESTORE, 0, '确认要"键盘"恢复到仓库吗？'],
  ])('recycle and restore send their status and ask by name', (target, status, text) => {
    expect(target.status).toBe(status)
    expect(moveQuestion('键盘', target.text)).toBe(text)
  })
})
