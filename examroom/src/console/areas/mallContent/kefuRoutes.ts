// The chat's endpoints for the console, the member panel's browsing history, and the control
// endpoints that play the member's side: a member's message or read receipt is stored and pushed
// to the console sockets as the console reads frames ({type, content} with content JSON text).

import { HttpError, type Route } from '../../../http/types.js';
import { refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { consoleRoute, jsonBody } from '../../endpoints.js';
import { idOf } from '../../table.js';
import { parseTime } from '../../times.js';
import { consoleFrame, consoleSocketsOf } from '../infraOps/consoleSocket.js';
import { kefuBookOf } from './kefuBook.js';
import { CONTENT_TYPE, orderContent, productContent, SENDER, textContent } from './kefuSamples.js';

export const KEFU_MESSAGE_TYPE = 'kefu_message_type';
export const KEFU_READ_STATUS_TYPE = 'kefu_message_read_status_change';

export function kefuRoutes(state: ServerState): Route[] {
  const book = () => kefuBookOf(state);
  return [
    consoleRoute(state, 'GET', '/promotion/kefu-conversation/list', 'promotion:kefu-conversation:query', () => book().list()),
    consoleRoute(state, 'GET', '/promotion/kefu-conversation/get', 'promotion:kefu-conversation:query', (ctx) => ({ ...book().conversation(idOf(ctx.query('id'), 'id')) })),
    consoleRoute(state, 'PUT', '/promotion/kefu-conversation/update-conversation-pinned', 'promotion:kefu-conversation:update', (ctx) => {
      const input = jsonBody(ctx);
      if (typeof input.adminPinned !== 'boolean') refuse(CONSOLE_CODES.invalid, '是否置顶不能为空');
      book().pin(idOf(input.id, 'id'), input.adminPinned);
      return true;
    }),
    consoleRoute(state, 'DELETE', '/promotion/kefu-conversation/delete', 'promotion:kefu-conversation:delete', (ctx) => {
      book().remove(idOf(ctx.query('id'), 'id'));
      return true;
    }),
    consoleRoute(state, 'GET', '/promotion/kefu-message/list', 'promotion:kefu-message:query', (ctx) => {
      const raw = ctx.query('createTime');
      const before = raw === undefined || raw === '' ? undefined : parseTime(raw);
      if (raw !== undefined && raw !== '' && before === undefined) refuse(CONSOLE_CODES.invalid, `时间格式不正确：${raw}`);
      return book().page(idOf(ctx.query('conversationId'), 'conversationId'), before);
    }),
    consoleRoute(state, 'POST', '/promotion/kefu-message/send', 'promotion:kefu-message:send', (ctx) => {
      const input = jsonBody(ctx);
      if (typeof input.content !== 'string') refuse(CONSOLE_CODES.invalid, '消息内容不能为空');
      return book().add(idOf(input.conversationId, 'conversationId'), SENDER.admin, Number(input.contentType), input.content).id;
    }),
    consoleRoute(state, 'PUT', '/promotion/kefu-message/update-read-status', 'promotion:kefu-message:update', (ctx) => {
      book().markRead(idOf(ctx.query('conversationId'), 'conversationId'));
      return true;
    }),
  ];
}

type Encoding = 'text' | 'product' | 'order' | 'image' | 'system';

/** The stored content of a simulated member message. */
function memberContent(input: Record<string, unknown>): { contentType: number; content: string } {
  const kind = (input.kind ?? 'text') as Encoding;
  switch (kind) {
    case 'text':
      return { contentType: CONTENT_TYPE.text, content: textContent(String(input.text ?? '')) };
    case 'image':
      return { contentType: CONTENT_TYPE.image, content: JSON.stringify({ picUrl: String(input.picUrl ?? '') }) };
    case 'product':
      return { contentType: CONTENT_TYPE.product, content: productContent(Number(input.spuId ?? 1)) };
    case 'order':
      return { contentType: CONTENT_TYPE.order, content: orderContent(Number(input.orderId ?? 1)) };
    case 'system':
      return { contentType: CONTENT_TYPE.system, content: String(input.text ?? '') };
    default:
      throw new HttpError(400, `kind must be text, image, product, order or system, not ${JSON.stringify(kind)}`);
  }
}

/** Control endpoints below "/__control/console/kefu". */
export function kefuControlRoutes(state: ServerState): Route[] {
  const push = (frame: string) => consoleSocketsOf(state).pushFrame(frame);
  return [
    {
      // A member writes: {userId | conversationId, kind, text | spuId | orderId | picUrl}; stored, then pushed.
      method: 'POST',
      path: '/console/kefu/member-message',
      handler: (ctx) => {
        const input = ctx.json<Record<string, unknown>>();
        const book = kefuBookOf(state);
        const conversationId = input.conversationId !== undefined ? Number(input.conversationId) : Number(book.conversationOf(Number(input.userId)).id);
        const { contentType, content } = memberContent(input);
        const message = book.add(conversationId, SENDER.member, contentType, content);
        return { body: { message, reached: push(consoleFrame(KEFU_MESSAGE_TYPE, message)) } };
      },
    },
    {
      // The member read the conversation: {conversationId}.
      method: 'POST',
      path: '/console/kefu/member-read',
      handler: (ctx) => {
        const { conversationId } = ctx.json<{ conversationId?: unknown }>();
        kefuBookOf(state).memberRead(Number(conversationId));
        return { body: { reached: push(consoleFrame(KEFU_READ_STATUS_TYPE, { id: Number(conversationId), conversationId: Number(conversationId) })) } };
      },
    },
    {
      // Any text as one frame (frames the console must cope with: unknown types, broken JSON).
      method: 'POST',
      path: '/console/kefu/raw-frame',
      handler: (ctx) => {
        const { frame } = ctx.json<{ frame?: unknown }>();
        if (typeof frame !== 'string') throw new HttpError(400, 'frame must be a text');
        return { body: { reached: push(frame) } };
      },
    },
  ];
}
