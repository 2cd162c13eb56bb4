import { describe, expect, it } from 'vitest'

import { examSocketUrl } from '../examSocketAddress'

const HTTP = 'http://192.168.1.20:48080'

describe('the exam WebSocket address', () => {
  it.each([
    ['a bare IPv4 address gets the exam port', '192.168.1.20', 'ws://192.168.1.20:48080'],
    ['an address with a port stays as it is', '192.168.1.20:9000', 'ws://192.168.1.20:9000'],
    ['a host name gets the exam port', 'exam.school.cn', 'ws://exam.school.cn:48080'],
    ['an unset address is localhost', null, 'ws://localhost:48080'],
    ['an empty address is localhost', '', 'ws://localhost:48080'],
  ])('%s', (_case, serverIP, origin) => {
    expect(examSocketUrl({ serverIP, serverAddress: HTTP }, 'tok123')).toBe(`${origin}/infra/ws?token=tok123`)
  })

  it.each([
    ['an https server', 'exam.school.cn:8443', 'https://exam.school.cn:8443', 'wss://exam.school.cn:8443'],
    ['an https server on a dotted address', '10.0.0.1', 'https://10.0.0.1:48080', 'wss://10.0.0.1:48080'],
    ['an http server', '10.0.0.1', 'http://10.0.0.1:48080', 'ws://10.0.0.1:48080'],
    ['no stored full address', '10.0.0.1', null, 'ws://10.0.0.1:48080'],
  ])('%s is reached at %s', (_case, serverIP, serverAddress, origin) => {
    expect(examSocketUrl({ serverIP, serverAddress }, 't')).toBe(`${origin}/infra/ws?token=t`)
  })

  it('encodes the token as one query value', () => {
    expect(examSocketUrl({ serverIP: '10.0.0.1', serverAddress: HTTP }, 'a&b=c')).toBe(
      'ws://10.0.0.1:48080/infra/ws?token=a%26b%3Dc',
    )
  })
})
