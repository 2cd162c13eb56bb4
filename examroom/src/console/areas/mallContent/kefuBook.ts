// The customer-service chat as the server keeps it: conversations with members and their messages.
// The console reads and answers them; a member's side is simulated through the control endpoints.

import { refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import type { Row } from '../../types.js';
import { MEMBERS } from '../member/samples.js';
import { ADMIN_AVATAR, chatSamples, CONTENT_TYPE, memberAvatar, SENDER } from './kefuSamples.js';

/** Messages per page of the message list. */
export const MESSAGE_PAGE_SIZE = 10;

const CONTENT_TYPES = new Set<number>(Object.values(CONTENT_TYPE));

export class KefuBook {
  private readonly conversations: Row[];
  private readonly messages: Row[];
  private nextConversationId: number;
  private nextMessageId: number;

  constructor() {
    const { conversations, messages } = chatSamples();
    this.conversations = conversations;
    this.messages = messages;
    this.nextConversationId = conversations.length + 1;
    this.nextMessageId = messages.length + 1;
  }

  list(): Row[] {
    return this.conversations.map((c) => ({ ...c }));
  }

  conversation(id: number): Row {
    const found = this.conversations.find((c) => c.id === id);
    if (!found) refuse(CONSOLE_CODES.notFound, `客服会话不存在（编号 ${id}）`);
    return found;
  }

  pin(id: number, pinned: boolean): void {
    this.conversation(id).adminPinned = pinned;
  }

  remove(id: number): void {
    this.conversation(id);
    this.conversations.splice(this.conversations.findIndex((c) => c.id === id), 1);
  }

  /** The newest page of a conversation's messages older than `before` (all when undefined), newest first. */
  page(conversationId: number, before: number | undefined): Row[] {
    this.conversation(conversationId);
    return this.messages
      .filter((m) => m.conversationId === conversationId && (before === undefined || Number(m.createTime) < before))
      .sort((a, b) => Number(b.createTime) - Number(a.createTime) || b.id - a.id)
      .slice(0, MESSAGE_PAGE_SIZE)
      .map((m) => ({ ...m }));
  }

  /** Stores a message and brings its conversation's last message (and the unread count) up to date. */
  add(conversationId: number, senderType: number, contentType: number, content: string, now = Date.now()): Row {
    if (!CONTENT_TYPES.has(contentType)) refuse(CONSOLE_CODES.invalid, `消息类型不正确：${contentType}`);
    if (content.trim() === '') refuse(CONSOLE_CODES.invalid, '消息内容不能为空');
    const conversation = this.conversation(conversationId);
    const fromMember = senderType === SENDER.member;
    const message: Row = {
      id: this.nextMessageId++, conversationId, senderId: fromMember ? conversation.userId : 1, senderType,
      senderAvatar: fromMember ? conversation.userAvatar : ADMIN_AVATAR, receiverId: fromMember ? 1 : conversation.userId,
      receiverType: fromMember ? SENDER.admin : SENDER.member, contentType, content, readStatus: !fromMember, createTime: now,
    };
    this.messages.push(message);
    Object.assign(conversation, {
      lastMessageTime: now, lastMessageContentType: contentType, lastMessageContent: content,
      adminUnreadMessageCount: Number(conversation.adminUnreadMessageCount) + (fromMember ? 1 : 0),
    });
    return { ...message };
  }

  /** The administrator read the conversation: its member messages are read, its unread count 0. */
  markRead(conversationId: number): void {
    const conversation = this.conversation(conversationId);
    conversation.adminUnreadMessageCount = 0;
    for (const m of this.messages) if (m.conversationId === conversationId && m.senderType === SENDER.member) m.readStatus = true;
  }

  /** The member read the administrator's messages. */
  memberRead(conversationId: number): void {
    this.conversation(conversationId);
    for (const m of this.messages) if (m.conversationId === conversationId && m.senderType === SENDER.admin) m.readStatus = true;
  }

  /** The member's conversation, opened when the member writes for the first time (or again after a delete). */
  conversationOf(userId: number, now = Date.now()): Row {
    const existing = this.conversations.find((c) => c.userId === userId);
    if (existing) return existing;
    const member = MEMBERS.find((m) => m.id === userId);
    if (!member) refuse(CONSOLE_CODES.notFound, `会员不存在（编号 ${userId}）`);
    const conversation: Row = {
      id: this.nextConversationId++, userId, userNickname: member.nickname, userAvatar: memberAvatar(member.nickname, '#8e44ad'),
      lastMessageTime: now, lastMessageContentType: CONTENT_TYPE.text, lastMessageContent: '', memberPinned: false, adminPinned: false,
      userDeleted: false, adminDeleted: false, adminUnreadMessageCount: 0, createTime: now,
    };
    this.conversations.push(conversation);
    return conversation;
  }
}

const BOOKS = new WeakMap<ServerState, KefuBook>();

/** The chat of a running room. */
export function kefuBookOf(state: ServerState): KefuBook {
  let book = BOOKS.get(state);
  if (!book) {
    book = new KefuBook();
    BOOKS.set(state, book);
  }
  return book;
}
