import { describe, expect, it } from 'vitest'

import { maskLogRecord, maskLogSecrets, SECRET_MASK as M } from '../logSecrets'

describe('secrets in recorded request and response texts', () => {
  it.each([
    ['a query token', '/admin-api/system/auth/refresh-token?refreshToken=f6e5d4', `/admin-api/system/auth/refresh-token?refreshToken=${M}`],
    ['several query keys', '/x?a=1&password=p1&b=2&clientSecret=s1', `/x?a=1&password=${M}&b=2&clientSecret=${M}`],
    ['a bare query string', 'token=abc&page=2', `token=${M}&page=2`],
    ['upper case', '/x?ACCESS_TOKEN=zz', `/x?ACCESS_TOKEN=${M}`],
    ['a JSON password', '{"username":"admin","password":"Xh@2026pass"}', `{"username":"admin","password":"${M}"}`],
    ['camel-case keys', '{"loginOutPassword":"p","refreshToken":"r","accessSecret":"s"}', `{"loginOutPassword":"${M}","refreshToken":"${M}","accessSecret":"${M}"}`],
    ['nested JSON', '{"code":0,"data":{"userId":1,"accessToken":"a1b2","expiresTime":17}}', `{"code":0,"data":{"userId":1,"accessToken":"${M}","expiresTime":17}}`],
    ['a list of objects', '[{"token":"t1"},{"token":"t2"}]', `[{"token":"${M}"},{"token":"${M}"}]`],
    ['a number value and blanks', '{ "pinPassword" : 123456 }', `{ "pinPassword" : "${M}" }`],
    ['an escaped quote in the value', '{"password":"a\\"b","x":1}', `{"password":"${M}","x":1}`],
  ])('masks %s', (_case, text, masked) => {
    expect(maskLogSecrets(text)).toBe(masked)
  })

  it.each([
    ['keys that only start with a secret word', '{"tokenType":"bearer","passwordHint":"生日","secretary":"王"}'],
    ['a secret word as a value', '{"msg":"password wrong","tip":"token"}'],
    ['a query key that only contains a secret word', '/x?tokens_left=3&passwords2=x'],
    ['an empty query value', '/x?token=&a=1'],
    ['no secrets at all', '{"pageNo":"1","pageSize":"10"}'],
  ])('leaves %s alone', (_case, text) => {
    expect(maskLogSecrets(text)).toBe(text)
  })

  it('masks the url, params and response of a record and nothing else', () => {
    const record = { id: 1, userAgent: 'token=keep', requestUrl: '/a?token=t', requestParams: '{"password":"p"}', responseBody: '{"refreshToken":"r"}' }
    expect(maskLogRecord(record)).toEqual({
      id: 1,
      userAgent: 'token=keep',
      requestUrl: `/a?token=${M}`,
      requestParams: `{"password":"${M}"}`,
      responseBody: `{"refreshToken":"${M}"}`,
    })
  })

  it('shows an absent text as empty', () => {
    expect(maskLogSecrets(null)).toBe('')
  })
})
