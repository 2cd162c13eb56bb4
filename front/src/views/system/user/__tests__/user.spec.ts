import { describe, expect, it } from 'vitest'

import { importResultText } from '../importResult'
import { IMPORT_TEXTS, importOutcome } from '../importUpload'
import { isAcceptablePassword } from '../resetPassword'
import { USER_MOBILE_PATTERN, userStatusConfirmText } from '../user'

describe('USER_MOBILE_PATTERN', () => {
  it.each([
    ['13812345678', true],
    ['+8613812345678', true],
    ['008613812345678', true],
    ['14512345678', true],
    ['14412345678', false],
    ['16612345678', true],
    ['16412345678', false],
    ['19912345678', true],
    ['19212345678', false],
    ['12345678901', false],
    ['1381234567', false],
    ['+86 13812345678', false],
    ['8613812345678', false],
  ])('%s → %s', (mobile, valid) => {
    expect(USER_MOBILE_PATTERN.test(mobile)).toBe(valid)
  })
})

describe('importResultText', () => {
  it.each([
    [
      { createUsernames: ['a', 'b'], updateUsernames: ['c'], failureUsernames: { d: '用户账号已存在' } },
      '上传成功数量：2;< a >< b >更新成功数量：1;< c >更新失败数量：1;< d: 用户账号已存在 >',
    ],
    [{ createUsernames: [], updateUsernames: [], failureUsernames: {} }, '上传成功数量：0;更新成功数量：0;更新失败数量：0;'],
    [{}, '上传成功数量：0;更新成功数量：0;更新失败数量：0;'],
    [{ createUsernames: ['<b>x</b>'] }, '上传成功数量：1;< <b>x</b> >更新成功数量：0;更新失败数量：0;'],
  ])('%j reads %s', (result, text) => {
    expect(importResultText(result)).toBe(text)
  })
})

describe('importOutcome', () => {
  it.each([
    [{ code: 0, msg: '', data: { createUsernames: ['a'] } }, { ok: true, text: '上传成功数量：1;< a >更新成功数量：0;更新失败数量：0;' }],
    [{ code: 1002003000, msg: '导入用户数据不能为空！', data: null }, { ok: false, error: '导入用户数据不能为空！' }],
    [{ code: 500, msg: '', data: null }, { ok: false, error: IMPORT_TEXTS.transportFailure }],
    ['<html>502</html>', { ok: false, error: IMPORT_TEXTS.transportFailure }],
  ])('%j → %j', (reply, outcome) => {
    expect(importOutcome(reply)).toEqual(outcome)
  })
})

describe('isAcceptablePassword', () => {
  it.each([
    ['', false],
    ['   ', false],
    [undefined, false],
    ['a', true],
    ['新密码123', true],
  ])('%j → %s', (value, ok) => {
    expect(isAcceptablePassword(value)).toBe(ok)
  })
})

it('the status question names the action and the user', () => {
  expect(userStatusConfirmText('停用', 'liwei')).toBe('确认要"停用""liwei"用户吗?')
})
