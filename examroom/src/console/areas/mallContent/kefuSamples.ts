// Sample customer-service conversations of members of the course shop, with messages of every kind.

import type { Row } from '../../types.js';
import { spuRows } from '../mallProduct/catalogue.js';
import { picture } from '../mallProduct/samples.js';
import { MEMBERS } from '../member/samples.js';
import { ORDERS } from '../mallTrade/samples.js';

export const SENDER = { member: 1, admin: 2 } as const;
export const CONTENT_TYPE = { text: 1, image: 2, voice: 3, video: 4, system: 5, product: 10, order: 11 } as const;

const MINUTE = 60_000;
/** Conversations are dated back from a fixed moment a little before the room starts. */
const anchor = (): number => Math.floor(Date.now() / MINUTE) * MINUTE - 30 * MINUTE;

export const memberAvatar = (nickname: string, colour: string): string => picture(nickname.slice(0, 2), colour);
export const ADMIN_AVATAR = picture('客服', '#409eff');

/** A message's content as the server stores it: JSON text, or plain text for a system message. */
export const textContent = (text: string): string => JSON.stringify({ text });

/** A product message's content: the product card's fields. */
export function productContent(spuId: number): string {
  const spu = spuRows().find((row) => row.id === spuId);
  if (!spu) throw new Error(`sample chat: unknown product ${spuId}`);
  return JSON.stringify({ spuId, picUrl: spu.picUrl, spuName: spu.name, price: spu.price, salesCount: spu.salesCount, stock: spu.stock });
}

/** An order message's content: the order record with its items. */
export function orderContent(orderId: number): string {
  const order = ORDERS.find((row) => row.id === orderId);
  if (!order) throw new Error(`sample chat: unknown order ${orderId}`);
  const { id, no, status, deliveryType, commentStatus, items, productCount, payPrice } = order as typeof order & { commentStatus?: boolean };
  return JSON.stringify({ id, no, status, deliveryType, commentStatus: commentStatus ?? false, items, productCount, payPrice });
}

interface Script {
  memberIndex: number;
  colour: string;
  pinned: boolean;
  unread: number;
  /** [sender, type, content] oldest first, one minute apart. */
  lines: Array<[number, number, string]>;
}

const M = SENDER.member;
const A = SENDER.admin;
const T = CONTENT_TYPE;

/** The first conversation has enough history for three pages of the message list. */
function longTalk(): Array<[number, number, string]> {
  const lines: Array<[number, number, string]> = [[0, T.system, '会员已接入人工客服']];
  for (let i = 1; i <= 24; i++) {
    lines.push(i % 2 === 1 ? [M, T.text, textContent(`第 ${i} 条：请问笔记本什么时候发货？`)] : [A, T.text, textContent(`第 ${i} 条：您好，今天下午从仓库发出[爱心]`)]);
  }
  lines.push([M, T.product, productContent(1)], [M, T.order, orderContent(1)], [M, T.image, JSON.stringify({ picUrl: picture('截图', '#909399') })]);
  lines.push([M, T.text, textContent('好的，谢谢[笑哭]')]);
  return lines;
}

const SCRIPTS = (): Script[] => [
  { memberIndex: 0, colour: '#409eff', pinned: false, unread: 1, lines: longTalk() },
  { memberIndex: 1, colour: '#67c23a', pinned: true, unread: 0, lines: [[M, T.text, textContent('键盘有黑轴吗？')], [A, T.text, textContent('有的，红轴和黑轴都有货')]] },
  { memberIndex: 2, colour: '#e6a23c', pinned: false, unread: 120, lines: [[M, T.text, textContent('教材什么时候到？[疑问]')]] },
  { memberIndex: 3, colour: '#f56c6c', pinned: false, unread: 0, lines: [[M, T.product, productContent(3)]] },
  { memberIndex: 4, colour: '#909399', pinned: false, unread: 2, lines: [[M, T.order, orderContent(2)], [M, T.image, JSON.stringify({ picUrl: picture('发票', '#e6a23c') })]] },
];

export interface ChatSamples {
  conversations: Row[];
  messages: Row[];
}

/** Conversations (ids 1…) and their messages, the latest conversation first in time. */
export function chatSamples(): ChatSamples {
  const conversations: Row[] = [];
  const messages: Row[] = [];
  let messageId = 0;
  const base = anchor();
  SCRIPTS().forEach((script, index) => {
    const member = MEMBERS[script.memberIndex]!;
    const id = index + 1;
    const avatar = memberAvatar(member.nickname, script.colour);
    const start = base - (index * 90 + script.lines.length) * MINUTE;
    script.lines.forEach(([sender, contentType, content], k) => {
      messages.push({
        id: ++messageId, conversationId: id, senderId: sender === M ? member.id : 1, senderType: sender === 0 ? A : sender,
        senderAvatar: sender === M ? avatar : ADMIN_AVATAR, receiverId: sender === M ? 1 : member.id, receiverType: sender === M ? A : M,
        contentType, content, readStatus: sender !== M || k < script.lines.length - script.unread, createTime: start + k * MINUTE,
      });
    });
    const last = messages[messages.length - 1]!;
    conversations.push({
      id, userId: member.id, userNickname: member.nickname, userAvatar: avatar, lastMessageTime: last.createTime,
      lastMessageContentType: last.contentType, lastMessageContent: last.content, memberPinned: false, adminPinned: script.pinned,
      userDeleted: false, adminDeleted: false, adminUnreadMessageCount: script.unread, createTime: start,
    });
  });
  return { conversations, messages };
}
