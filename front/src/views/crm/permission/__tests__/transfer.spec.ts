import { describe, expect, it } from 'vitest'

import { transferRequest, transferTitle, transferUrl } from '../transfer'

describe('transferRequest', () => {
  it.each([
    {
      name: '移除: no level even when one was chosen under 加入团队 before',
      bizType: 1,
      form: { newOwnerUserId: 5, keepOldOwner: false, oldOwnerPermissionLevel: 3, toBizTypes: [3] },
      sent: { id: 9, newOwnerUserId: 5 },
    },
    {
      name: '加入团队 with a level',
      bizType: 1,
      form: { newOwnerUserId: 5, keepOldOwner: true, oldOwnerPermissionLevel: 2, toBizTypes: [] },
      sent: { id: 9, newOwnerUserId: 5, oldOwnerPermissionLevel: 2 },
    },
    {
      name: 'a customer carries the related kinds',
      bizType: 2,
      form: { newOwnerUserId: 6, keepOldOwner: false, toBizTypes: [3, 4] },
      sent: { id: 9, newOwnerUserId: 6, toBizTypes: [3, 4] },
    },
  ])('$name', ({ bizType, form, sent }) => {
    expect(transferRequest(bizType, 9, form)).toEqual(sent)
  })
})

describe('transfer kinds', () => {
  it.each([
    [1, '线索转移', '/crm/clue/transfer'],
    [2, '客户转移', '/crm/customer/transfer'],
    [5, '合同转移', '/crm/contract/transfer'],
  ])('kind %i: %s at %s', (bizType, title, url) => {
    expect(transferTitle(bizType)).toBe(title)
    expect(transferUrl(bizType)).toBe(url)
  })

  it('a kind without a transfer endpoint fails', () => {
    expect(transferTitle(6)).toBe('转移')
    expect(() => transferUrl(6)).toThrow('【转移失败】没有转移接口')
  })
})
