import { describe, expect, it } from 'vitest'

import { cleanAddress, fullServerAddress, HTTP_SCHEME, HTTPS_SCHEME } from '../serverAddress'
import type { Scheme } from '../serverAddress'

describe('the full server address', () => {
  it.each<[string, Scheme, string, string]>([
    // address typed, scheme, address kept, full address
    ['127.0.0.1', HTTP_SCHEME, '127.0.0.1', 'http://127.0.0.1:48080'],
    ['10.20.30.40', HTTPS_SCHEME, '10.20.30.40', 'https://10.20.30.40:48080'],
    ['http://192.168.1.5:9000', HTTP_SCHEME, '192.168.1.5', 'http://192.168.1.5:48080'],
    ['https://192.168.1.5:9000/admin', HTTPS_SCHEME, '192.168.1.5', 'https://192.168.1.5:48080'],
    ['http://192.168.1.5', HTTP_SCHEME, '192.168.1.5', 'http://192.168.1.5:48080'],
    ['exam.school:8443', HTTPS_SCHEME, 'exam.school:8443', 'https://exam.school:8443'],
    ['localhost:48080', HTTP_SCHEME, 'localhost:48080', 'http://localhost:48080'],
    ['a.b.c', HTTP_SCHEME, 'a.b.c', 'http://a.b.c'],
    ['exam.dept.school.cn', HTTP_SCHEME, 'exam.dept.school.cn', 'http://exam.dept.school.cn:48080'],
    ['', HTTP_SCHEME, '', ''],
  ])('%j with %s keeps %j and is %j', (typed, scheme, kept, full) => {
    expect(fullServerAddress(typed, scheme)).toEqual({ address: kept, fullAddress: full })
  })

  it('counts the dots of the whole text, scheme and port included', () => {
    // Two dots in the host, a third in the path: still a dotted address.
    expect(fullServerAddress('host.school.cn/x.y', HTTP_SCHEME).fullAddress).toBe(
      'http://host.school.cn/x.y:48080',
    )
    expect(fullServerAddress('host.school:8080', HTTP_SCHEME).fullAddress).toBe('http://host.school:8080')
  })

  it('cleans only when asked (leaving debug mode does not clean)', () => {
    expect(fullServerAddress('http://10.0.0.1:80', HTTP_SCHEME, { clean: false })).toEqual({
      address: 'http://10.0.0.1:80',
      fullAddress: 'http://http://10.0.0.1:80:48080',
    })
  })

  it.each([
    ['http://10.0.0.1:8080', '10.0.0.1'],
    ['https://10.0.0.1', '10.0.0.1'],
    ['10.0.0.1:8080', '10.0.0.1:8080'],
    ['http://exam.school:80', 'http://exam.school:80'],
  ])('cleans %j to %j', (typed, cleaned) => {
    expect(cleanAddress(typed)).toBe(cleaned)
  })
})
