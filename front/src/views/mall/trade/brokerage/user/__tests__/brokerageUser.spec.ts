import { describe, expect, it } from 'vitest'

import { bindingOf } from '@/views/mall/trade/delivery/pickUpStore/staff'

import { clearConfirmText, emptyIdWarning, enableConfirmText, moreActionsOf, notFoundError, promotedOrderQuery } from '../brokerageUser'

describe('brokerage user texts', () => {
  it.each([
    [enableConfirmText(true, '小明'), '确认要开通"小明"的推广资格吗？'],
    [enableConfirmText(false, '小明'), '确认要关闭"小明"的推广资格吗？'],
    [clearConfirmText('思雨'), '确认要清除"思雨"的上级推广人吗？'],
    [emptyIdWarning('分销员'), '请先输入分销员编号后重试！！！'],
    [emptyIdWarning('推广员'), '请先输入推广员编号后重试！！！'],
    [notFoundError('推广员'), '推广员不存在'],
  ])('%s', (text, expected) => {
    expect(text).toBe(expected)
  })
})

describe('promoted orders query', () => {
  it.each([
    [0, undefined],
    [undefined, undefined],
    [1, 1],
    [2, 2],
  ])('level %s is sent as %s', (level, sent) => {
    const query = promotedOrderQuery({ pageNo: 1, userId: 101, bizType: 1, sourceUserLevel: level })
    expect(query.sourceUserLevel).toBe(sent)
    expect('sourceUserLevel' in query).toBe(sent !== undefined)
  })
})

describe('更多 links', () => {
  const all = () => true
  it('offers clearing only for a row with a promoter', () => {
    expect(moreActionsOf({ bindUserId: null }, all).map((a) => a.action)).toEqual([
      'openBrokerageUserTable',
      'openBrokerageOrderTable',
      'openUpdateBindUserForm',
    ])
    expect(moreActionsOf({ bindUserId: 101 }, all)).toHaveLength(4)
  })

  it('offers only the links the user may use', () => {
    expect(moreActionsOf({ bindUserId: 101 }, (p) => p === 'trade:brokerage-user:order-query').map((a) => a.action)).toEqual([
      'openBrokerageOrderTable',
    ])
  })
})

describe('store staff binding', () => {
  it('sends the ids left in the table, an empty list when none is left', () => {
    expect(bindingOf(3, [{ id: 1, nickname: '系统管理员' }, { id: 4, nickname: '李伟' }])).toEqual({ id: 3, verifyUserIds: [1, 4] })
    expect(bindingOf(3, [])).toEqual({ id: 3, verifyUserIds: [] })
  })
})
