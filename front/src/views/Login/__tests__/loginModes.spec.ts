import { describe, expect, it } from 'vitest'

import { IDENTITY_CARD_LENGTH, loginFields } from '../loginModes'

describe('the sign-in fields by login mode', () => {
  it.each([
    ['1', [['username', '考号:'], ['nickname', '姓名:']]],
    ['2', [['username', '考号:'], ['password', '密码:']]],
    ['4', [['username', '身份证:'], ['password', '密码:']]],
    ['3', [['username', '考号:']]],
    ['', [['username', '考号:']]],
  ])('mode %j shows %j', (mode, expected) => {
    expect(loginFields(mode).map((field) => [field.name, field.label])).toEqual(expected)
  })

  it('masks the password and limits the identity card to 18 characters', () => {
    const [card, password] = loginFields('4')
    expect(card!.maxLength).toBe(IDENTITY_CARD_LENGTH)
    expect(IDENTITY_CARD_LENGTH).toBe(18)
    expect(password!.masked).toBe(true)
    expect(loginFields('2')[0]!.maxLength).toBeUndefined()
  })
})
