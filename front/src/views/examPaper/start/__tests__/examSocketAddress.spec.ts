import { describe, expect, it } from 'vitest'

import { examSocketUrl } from '../examSocketAddress'

describe('the exam WebSocket address', () => {
  it.each([
    ['a bare IPv4 address gets the exam port', '192.168.1.20', 'ws://192.168.1.20:48080'],
    ['an address with a port stays as it is', '192.168.1.20:9000', 'ws://192.168.1.20:9000'],
    ['a host name gets the exam port', 'exam.school.cn', 'ws://exam.school.cn:48080'],
    ['an unset address is localhost', null, 'ws://localhost:48080'],
    ['an empty address is localhost', '', 'ws://localhost:48080'],
  ])('%s', (_case, serverIP, origin) => {
    expect(examSocketUrl(serverIP, 'tok123')).toBe(`${origin}/infra/ws?token=tok123`)
  })

  it('is always ws://, whatever the REST scheme is', () => {
    localStorage.setItem('httpMode', 'https://')
    expect(examSocketUrl('10.0.0.1', 't')).toMatch(/^ws:\/\//)
    localStorage.clear()
  })

  it('encodes the token as one query value', () => {
    expect(examSocketUrl('10.0.0.1', 'a&b=c')).toBe('ws://10.0.0.1:48080/infra/ws?token=a%26b%3Dc')
  })
})
