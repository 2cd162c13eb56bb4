import type { RequestContext, Route } from '../../../http/types.js';
import { NOT_SIGNED_IN, ok, refuse } from '../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { identify } from '../../identity.js';
import { idOf, type ConsoleTable } from '../../table.js';
import type { Row } from '../../types.js';
import { aiTable } from './routes.js';
import { piecesOf, streamReply, type StreamControl } from './streams.js';

// A user's own conversations and the chat stream. No model is called: the answer is built from
// the question, with a code fence and an HTML tag in it, and quotes the knowledge of the role.

/** The user behind a bearer token; the streams are sent without a tenant header. */
export function streamUser(state: ServerState, ctx: RequestContext): number {
  const match = /^Bearer\s+(\S+)$/i.exec(ctx.headers.authorization ?? '');
  const session = match ? state.sessions.byAccessToken(match[1]!) : undefined;
  if (!session) refuse(CONSOLE_CODES.unauthorised, NOT_SIGNED_IN);
  const account = state.console.account(session.studentId);
  return account ? account.id : session.studentId;
}

/** The answer the simulated model gives to `question`. */
export function answerTo(question: string): string {
  return [
    `关于「${question}」，先说结论，再看一个可以上机验证的例子。`,
    '',
    '```c',
    '#include <stdio.h>',
    '',
    'int main(void) {',
    '    printf("Hello, 星河!\\n");',
    '    return 0;',
    '}',
    '```',
    '',
    '提示：网页里的 <b>标签</b> 在回答中按原文显示。',
  ].join('\n');
}

/** The segments of the role's knowledge bases that an answer quotes (at most three). */
function quotedSegments(state: ServerState, conversation: Row): Array<Record<string, unknown>> {
  if (!conversation.roleId) return [];
  const role = aiTable(state, '/ai/chat-role').find((r) => r.id === Number(conversation.roleId));
  const bases = (role?.knowledgeIds as number[] | undefined) ?? [];
  if (bases.length === 0) return [];
  const documents = aiTable(state, '/ai/knowledge/document').all().filter((d) => bases.includes(Number(d.knowledgeId)));
  const names = new Map(documents.map((d) => [d.id, String(d.name)]));
  return aiTable(state, '/ai/knowledge/segment')
    .all()
    .filter((s) => names.has(Number(s.documentId)))
    .slice(0, 3)
    .map((s) => ({ id: s.id, content: s.content, documentId: s.documentId, documentName: names.get(Number(s.documentId)) }));
}

export function chatRoutes(state: ServerState, streams: StreamControl): Route[] {
  const api = (path: string) => `${API_PREFIX}${path}`;
  const conversations = () => aiTable(state, '/ai/chat/conversation');
  const messages = () => aiTable(state, '/ai/chat/message');
  const userOf = (ctx: RequestContext) => identify(state, ctx).userId;

  /** The user's own conversation, or a 404 for anyone else's. */
  function ownConversation(table: ConsoleTable, id: number, userId: number): Row {
    const row = table.find((r) => r.id === id && Number(r.userId) === userId);
    if (!row) refuse(CONSOLE_CODES.notFound, `对话不存在（编号 ${id}）`);
    return row;
  }

  return [
    {
      method: 'GET',
      path: api('/ai/chat/conversation/my-list'),
      handler: (ctx) => {
        const userId = userOf(ctx);
        return ok(conversations().all().filter((c) => Number(c.userId) === userId));
      },
    },
    {
      method: 'GET',
      path: api('/ai/chat/conversation/get-my'),
      handler: (ctx) => ok(ownConversation(conversations(), idOf(ctx.query('id'), 'id'), userOf(ctx))),
    },
    {
      method: 'POST',
      path: api('/ai/chat/conversation/create-my'),
      handler: (ctx) => {
        const userId = userOf(ctx);
        const body = ctx.json<{ roleId?: unknown }>();
        const role = body.roleId == null ? undefined : aiTable(state, '/ai/chat-role').get(idOf(body.roleId, 'roleId'));
        const models = aiTable(state, '/ai/model').all().filter((m) => String(m.type) === '1' && String(m.status) === '0');
        const model = models.find((m) => m.id === Number(role?.modelId)) ?? models[0];
        return ok(
          conversations().create({
            userId, title: role ? String(role.name) : '新对话', pinned: false, roleId: role?.id ?? null, roleName: role?.name ?? '',
            roleAvatar: role?.avatar ?? '', modelId: model?.id ?? null, model: model?.model ?? '', modelName: model?.name ?? '',
            systemMessage: role?.systemMessage ?? '', temperature: model?.temperature ?? 0.8, maxTokens: model?.maxTokens ?? 4096,
            maxContexts: model?.maxContexts ?? 10, messageCount: 0,
          }),
        );
      },
    },
    {
      method: 'PUT',
      path: api('/ai/chat/conversation/update-my'),
      handler: (ctx) => {
        const userId = userOf(ctx);
        const body = ctx.json<Record<string, unknown>>();
        const id = idOf(body.id, 'id');
        ownConversation(conversations(), id, userId);
        if ('title' in body && (typeof body.title !== 'string' || body.title.trim() === '')) refuse(CONSOLE_CODES.invalid, '标题不能为空');
        const allowed = ['title', 'pinned', 'systemMessage', 'modelId', 'temperature', 'maxTokens', 'maxContexts'];
        const change = Object.fromEntries(Object.entries(body).filter(([key]) => allowed.includes(key)));
        if (change.modelId !== undefined) {
          const model = aiTable(state, '/ai/model').get(idOf(change.modelId, 'modelId'));
          Object.assign(change, { model: model.model, modelName: model.name });
        }
        conversations().patch(id, change);
        return ok(true);
      },
    },
    {
      method: 'DELETE',
      path: api('/ai/chat/conversation/delete-my'),
      handler: (ctx) => {
        const id = idOf(ctx.query('id'), 'id');
        ownConversation(conversations(), id, userOf(ctx));
        conversations().delete(id);
        return ok(true);
      },
    },
    {
      method: 'DELETE',
      path: api('/ai/chat/conversation/delete-by-unpinned'),
      handler: (ctx) => {
        const userId = userOf(ctx);
        const gone = conversations().all().filter((c) => Number(c.userId) === userId && c.pinned !== true).map((c) => c.id);
        if (gone.length > 0) conversations().deleteMany(gone);
        return ok(true);
      },
    },
    {
      method: 'GET',
      path: api('/ai/chat/message/list-by-conversation-id'),
      handler: (ctx) => {
        const id = idOf(ctx.query('conversationId'), 'conversationId');
        ownConversation(conversations(), id, userOf(ctx));
        return ok(messages().all().filter((m) => Number(m.conversationId) === id).sort((a, b) => a.id - b.id));
      },
    },
    {
      method: 'DELETE',
      path: api('/ai/chat/message/delete'),
      handler: (ctx) => {
        const userId = userOf(ctx);
        const id = idOf(ctx.query('id'), 'id');
        const message = messages().find((m) => m.id === id && Number(m.userId) === userId);
        if (!message) refuse(CONSOLE_CODES.notFound, `消息不存在（编号 ${id}）`);
        messages().delete(id);
        return ok(true);
      },
    },
    {
      method: 'DELETE',
      path: api('/ai/chat/message/delete-by-conversation-id'),
      handler: (ctx) => {
        const id = idOf(ctx.query('conversationId'), 'conversationId');
        ownConversation(conversations(), id, userOf(ctx));
        const gone = messages().all().filter((m) => Number(m.conversationId) === id).map((m) => m.id);
        if (gone.length > 0) messages().deleteMany(gone);
        conversations().patch(id, { messageCount: 0 });
        return ok(true);
      },
    },
    {
      method: 'POST',
      path: api('/ai/chat/message/send-stream'),
      handler: (ctx) => {
        const userId = streamUser(state, ctx);
        const body = ctx.json<{ conversationId?: unknown; content?: unknown; useContext?: unknown }>();
        const conversation = ownConversation(conversations(), idOf(body.conversationId, 'conversationId'), userId);
        const content = typeof body.content === 'string' ? body.content : '';
        if (content.trim() === '') refuse(CONSOLE_CODES.invalid, '内容不能为空');
        const useContext = body.useContext !== false;
        const now = Date.now();
        const common = { conversationId: conversation.id, userId, roleName: conversation.roleName ?? '', model: conversation.model ?? '', useContext };
        const sendId = messages().create({ ...common, type: 'user', content, replyId: null, segments: [] }, now);
        const segments = quotedSegments(state, conversation);
        const answer = answerTo(content);
        const receiveId = messages().create({ ...common, type: 'assistant', content: '', replyId: sendId, segments }, now);
        conversations().patch(conversation.id, { messageCount: Number(conversation.messageCount ?? 0) + 2 });
        const send = { id: sendId, conversationId: conversation.id, type: 'user', content, createTime: now };
        let received = '';
        return streamReply(
          streams,
          '/ai/chat/message/send-stream',
          piecesOf(answer, streams.pieceSize),
          (piece) => {
            received += piece;
            messages().patch(receiveId, { content: received });
            return { send, receive: { id: receiveId, conversationId: conversation.id, type: 'assistant', content: piece, createTime: now, segments } };
          },
          () => messages().patch(receiveId, { content: answer }),
        );
      },
    },
  ];
}
