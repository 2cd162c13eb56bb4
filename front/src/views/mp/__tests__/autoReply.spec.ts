import { describe, expect, it } from 'vitest'

import { AutoReplyKind, canAddRule, newRule, replyOfRule, ruleWithReply } from '../autoReply/replyRule'
import { emptyReply, ReplyType } from '../components/types'

describe('automatic-reply rules', () => {
  it.each([
    [AutoReplyKind.Follow, 0, true],
    [AutoReplyKind.Follow, 1, false],
    [AutoReplyKind.Message, 3, true],
    [AutoReplyKind.Keyword, 5, true],
  ])('tab %i with %i rules offers 新增: %s', (kind, listed, offered) => {
    expect(canAddRule(kind, listed)).toBe(offered)
  })

  it.each([
    [AutoReplyKind.Keyword, { accountId: 2, type: 3, requestMatch: 1 }],
    [AutoReplyKind.Message, { accountId: 2, type: 2 }],
    [AutoReplyKind.Follow, { accountId: 2, type: 1 }],
  ])('a new rule of tab %i', (kind, rule) => {
    expect(newRule(2, kind)).toEqual(rule)
  })

  it('the response fields go to the editor and back, url from responseMediaUrl', () => {
    const rule = {
      id: 4, accountId: 1, type: 3, requestKeyword: '课表', requestMatch: 1, responseMessageType: 'image',
      responseMediaId: 'MEDIA_1', responseMediaUrl: 'https://x/a.png', responseArticles: [],
    }
    const reply = replyOfRule(rule, 1)
    expect(reply).toEqual({ ...emptyReply(1, ReplyType.Image), mediaId: 'MEDIA_1', url: 'https://x/a.png' })
    const saved = ruleWithReply(rule, { ...reply, type: ReplyType.Text, content: '本周课表', mediaId: null, url: null })
    expect(saved).toMatchObject({ id: 4, requestKeyword: '课表', responseMessageType: 'text', responseContent: '本周课表', responseMediaUrl: null })
  })
})
