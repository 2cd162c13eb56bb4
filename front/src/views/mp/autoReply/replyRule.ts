// An automatic-reply rule's response fields are a reply of the reply editor, field by field.

import type { AutoReplyVO } from '@/api/mp/autoReply'

import type { Reply, ReplyType } from '../components/types'
import { emptyReply } from '../components/types'

/** The kinds of rule, as the tabs show them. */
export enum AutoReplyKind {
  Follow = 1,
  Message = 2,
  Keyword = 3,
}

/** The request message types a rule of the Message tab may answer. */
export const REQUEST_MESSAGE_TYPES = ['text', 'image', 'voice', 'video', 'shortvideo', 'location', 'link']

/** The reply a rule sends, for the editor (of the page's account). */
export function replyOfRule(rule: AutoReplyVO, accountId: number): Reply {
  return {
    ...emptyReply(accountId, (rule.responseMessageType ?? 'text') as ReplyType),
    content: rule.responseContent ?? null,
    mediaId: rule.responseMediaId ?? null,
    url: rule.responseMediaUrl ?? null,
    title: rule.responseTitle ?? null,
    description: rule.responseDescription ?? null,
    thumbMediaId: rule.responseThumbMediaId ?? null,
    thumbMediaUrl: rule.responseThumbMediaUrl ?? null,
    articles: rule.responseArticles ?? [],
    musicUrl: rule.responseMusicUrl ?? null,
    hqMusicUrl: rule.responseHqMusicUrl ?? null,
  }
}

/** The rule with every response field taken from the editor's reply. */
export function ruleWithReply(rule: AutoReplyVO, reply: Reply): AutoReplyVO {
  return {
    ...rule,
    responseMessageType: reply.type,
    responseContent: reply.content,
    responseMediaId: reply.mediaId,
    responseMediaUrl: reply.url,
    responseTitle: reply.title,
    responseDescription: reply.description,
    responseThumbMediaId: reply.thumbMediaId,
    responseThumbMediaUrl: reply.thumbMediaUrl,
    responseArticles: reply.articles,
    responseMusicUrl: reply.musicUrl,
    responseHqMusicUrl: reply.hqMusicUrl,
  }
}

/** A new rule of the open tab: a keyword rule matches completely at first. */
export function newRule(accountId: number, kind: AutoReplyKind): AutoReplyVO {
  return { accountId, type: kind, ...(kind === AutoReplyKind.Keyword ? { requestMatch: 1 } : {}) }
}

/** 新增 shows except on the Follow tab once it lists a rule: one reply on subscription per account. */
export function canAddRule(kind: AutoReplyKind, listed: number): boolean {
  return !(kind === AutoReplyKind.Follow && listed > 0)
}
