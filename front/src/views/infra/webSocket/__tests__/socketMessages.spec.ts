import { describe, expect, it } from 'vitest'

import { connectAddress, readSocketMessage, sendFrame, socketAddress } from '../socketMessages'

describe('the console socket address', () => {
  it.each([
    ['http://10.12.3.5:48080', 'ws://10.12.3.5:48080/infra/ws'],
    ['https://exam.xinghe.edu.cn', 'wss://exam.xinghe.edu.cn/infra/ws'],
    ['HTTPS://exam.xinghe.edu.cn/', 'wss://exam.xinghe.edu.cn/infra/ws'],
  ])('%s → %s, no token', (server, address) => {
    expect(socketAddress(server)).toBe(address)
  })

  it('a connect adds the token it is given, encoded', () => {
    expect(connectAddress('wss://exam.xinghe.edu.cn/infra/ws', 'a+b/c')).toBe('wss://exam.xinghe.edu.cn/infra/ws?token=a%2Bb%2Fc')
  })
})

const frame = (type: string, content: object) => JSON.stringify({ type, content: JSON.stringify(content) })

describe('received frames', () => {
  it.each([
    ['pong', { kind: 'ignore' }],
    [frame('demo-message-receive', { single: true, fromUserId: 7, text: 'hi' }), { kind: 'line', text: '【单发】用户编号(7)：hi' }],
    [frame('demo-message-receive', { single: false, fromUserId: 1, text: '大家好' }), { kind: 'line', text: '【群发】用户编号(1)：大家好' }],
    [frame('notice-push', { title: '机房维护通知' }), { kind: 'line', text: '【系统通知】：机房维护通知' }],
    ['{"content":"{}"}', { kind: 'error', text: '未知的消息类型：{"content":"{}"}' }],
    [frame('other', {}), { kind: 'error', text: `未处理消息：${frame('other', {})}` }],
    ['not json', { kind: 'error', text: '处理消息发生异常：not json' }],
    ['{"type":"notice-push","content":"{bad"}', { kind: 'error', text: '处理消息发生异常：{"type":"notice-push","content":"{bad"}' }],
  ])('%s', (raw, outcome) => {
    expect(readSocketMessage(raw)).toEqual(outcome)
  })

  it.each([
    ['to one user', 7, { text: '你好', toUserId: 7 }],
    ['to everybody', '', { text: '你好', toUserId: '' }],
  ] as const)('a sent message %s', (_case, to, content) => {
    const sent = JSON.parse(sendFrame('你好', to)) as { type: string; content: string }
    expect(sent.type).toBe('demo-message-send')
    expect(JSON.parse(sent.content)).toEqual(content)
  })
})
