import { describe, expect, it } from 'vitest'

import { parameterOfDecodedAddress } from '../decodedAddress'

describe('parameters of the decoded address', () => {
  it.each([
    ['an encoded parameter', 'type', 'http://h/social-login?type%3D20%26redirect%3D%2Findex&code=c', '20'],
    ['a later encoded parameter', 'redirect', 'http://h/social-login?type%3D20%26redirect%3D%2Findex&code=c', '/index'],
    ['a plain parameter', 'code', 'http://h/social-login?type%3D20&code=c1', 'c1'],
    ['a missing parameter', 'state', 'http://h/social-login?code=c1', ''],
    ['no partial name match', 'type', 'http://h/p?socialtype=5', ''],
    ['a malformed escape', 'code', 'http://h/p?code=a%E0%A4%A', 'a%E0%A4%A'],
  ])('%s', (_name, parameter, href, expected) => {
    expect(parameterOfDecodedAddress(parameter, href)).toBe(expected)
  })
})
