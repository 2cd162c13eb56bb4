// What each frame of the chat's push channel becomes, and how a pushed text message reads.

import { describe, expect, it } from 'vitest'

import { readKefuFrame } from '../tools/kefuFrames'
import { messageText, previewText } from '../tools/messageContent'

const MESSAGE = { id: 7, conversationId: 3, senderType: 1, senderAvatar: '', contentType: 1, content: '{"text":"你好"}', createTime: 1 }
const frame = (type: unknown, content: unknown) => JSON.stringify({ type, content })

describe('push frames', () => {
  it.each([
    ['pong', 'pong', { kind: 'ignore' }],
    ['an empty frame', '', { kind: 'ignore' }],
    ['a frame without a type', '{"content":"{}"}', { kind: 'unknown', text: '未知的消息类型：{"content":"{}"}' }],
    ['a frame of another page', frame('notice-push', '{"title":"机房维护"}'), { kind: 'ignore' }],
    ['a read receipt', frame('kefu_message_read_status_change', '{"conversationId":5}'), { kind: 'read', conversationId: 5 }],
    ['a message, content as JSON text', frame('kefu_message_type', JSON.stringify(MESSAGE)), { kind: 'message', message: MESSAGE }],
    ['a message, content as an object', frame('kefu_message_type', MESSAGE), { kind: 'message', message: MESSAGE }],
  ])('%s', (_case, raw, expected) => {
    expect(readKefuFrame(raw)).toEqual(expected)
  })

  it.each([
    ['a frame that is no JSON', '{type: kefu'],
    ['a message whose content is no JSON', frame('kefu_message_type', '{broken')],
    ['a message whose content is no object', frame('kefu_message_type', '42')],
  ])('%s is reported as broken with the frame', (_case, raw) => {
    expect(readKefuFrame(raw)).toMatchObject({ kind: 'broken', raw })
  })
})

describe("a text message's content", () => {
  it.each([
    ['JSON with its text', '{"text":"在吗[困~]"}', '在吗[困~]'],
    ['plain text', '在吗', '在吗'],
    ['JSON without a text', '{"picUrl":"a.png"}', '{"picUrl":"a.png"}'],
  ])('%s', (_case, content, text) => {
    expect(messageText(content)).toBe(text)
    expect(previewText(1, content)).toBe(text)
  })

  it.each([
    [2, '[图片消息]'],
    [3, '[语音消息]'],
    [4, '[视频消息]'],
    [5, '[系统消息]'],
    [10, '[商品消息]'],
    [11, '[订单消息]'],
    [99, ''],
  ])('the preview of a message of type %i is %j', (type, text) => {
    expect(previewText(type, '{"picUrl":"a.png"}')).toBe(text)
  })
})
