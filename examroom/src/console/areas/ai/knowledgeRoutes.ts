import type { Route } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { identify, requirePermission } from '../../identity.js';
import { idOf, idsOf } from '../../table.js';
import { aiTable } from './routes.js';

// The document wizard's endpoints: splitting a file, creating documents from uploaded files,
// their embedding progress (a few segments more on every poll) and the retrieval test.

/** How far one document's segments are embedded; every poll embeds `step` more. */
interface Progress {
  count: number;
  embedded: number;
  step: number;
}

const PROGRESS = new WeakMap<object, Map<number, Progress>>();

export function progressOf(state: object): Map<number, Progress> {
  let map = PROGRESS.get(state);
  if (!map) {
    map = new Map();
    PROGRESS.set(state, map);
  }
  return map;
}

const SAMPLE = [
  '计算机网络是把分布在不同地点的计算机用通信线路连接起来，实现资源共享和数据通信的系统。',
  'IP 地址由网络号和主机号两部分组成，子网掩码用来区分这两部分。',
  'TCP 提供面向连接的可靠传输，UDP 提供无连接的尽力而为传输。',
  '交换机工作在数据链路层，根据 MAC 地址转发数据帧。',
  '路由器工作在网络层，根据路由表为数据包选择路径。',
  'DNS 把域名解析为 IP 地址，默认使用 53 端口。',
  'HTTP 是超文本传输协议，HTTPS 在其上加入了 TLS 加密。',
];

/** The segments a file splits into: more tokens per segment, fewer segments. */
export function splitSample(url: string, maxTokens: number): Array<{ content: string; contentLength: number; tokens: number }> {
  const perSegment = Math.max(1, Math.round(maxTokens / 250));
  const pieces: string[] = [];
  for (let i = 0; i < SAMPLE.length; i += perSegment) pieces.push(SAMPLE.slice(i, i + perSegment).join(''));
  const name = decodeURIComponent(url.split('/').pop() ?? '');
  return pieces.map((content, i) => {
    const text = i === 0 && name ? `【${name}】${content}` : content;
    return { content: text, contentLength: text.length, tokens: Math.ceil(text.length * 0.8) };
  });
}

export function knowledgeRoutes(state: ServerState): Route[] {
  const api = (path: string) => `${API_PREFIX}${path}`;
  const documents = () => aiTable(state, '/ai/knowledge/document');
  const segments = () => aiTable(state, '/ai/knowledge/segment');

  return [
    {
      method: 'GET',
      path: api('/ai/knowledge/segment/split'),
      handler: (ctx) => {
        requirePermission(identify(state, ctx), 'ai:knowledge:query');
        const url = ctx.query('url') ?? '';
        if (!url) refuse(CONSOLE_CODES.invalid, '文件地址不能为空');
        const maxTokens = Number(ctx.query('segmentMaxTokens') ?? 500);
        if (!(Number.isInteger(maxTokens) && maxTokens >= 1 && maxTokens <= 2048)) refuse(CONSOLE_CODES.invalid, '最大 Token 数应在 1 到 2048 之间');
        return ok(splitSample(url, maxTokens));
      },
    },
    {
      method: 'POST',
      path: api('/ai/knowledge/document/create-list'),
      handler: (ctx) => {
        requirePermission(identify(state, ctx), 'ai:knowledge:create');
        const body = ctx.json<{ knowledgeId?: unknown; segmentMaxTokens?: unknown; list?: Array<{ name?: unknown; url?: unknown }> }>();
        const knowledgeId = idOf(body.knowledgeId, 'knowledgeId');
        aiTable(state, '/ai/knowledge').get(knowledgeId);
        const maxTokens = Number(body.segmentMaxTokens ?? 500);
        if (!Array.isArray(body.list) || body.list.length === 0) refuse(CONSOLE_CODES.invalid, '请上传至少一个文件');
        const ids = body.list.map((file) => {
          const url = typeof file.url === 'string' ? file.url : '';
          const pieces = splitSample(url, maxTokens);
          const length = pieces.reduce((sum, piece) => sum + piece.contentLength, 0);
          const id = documents().create({
            knowledgeId, name: String(file.name ?? ''), url, contentLength: length, tokens: Math.ceil(length * 0.8), segmentMaxTokens: maxTokens, retrievalCount: 0, status: 0,
          });
          for (const piece of pieces) segments().create({ documentId: id, ...piece, retrievalCount: 0, status: 0 });
          progressOf(state).set(id, { count: 7, embedded: 0, step: 3 });
          return id;
        });
        return ok(ids);
      },
    },
    {
      method: 'GET',
      path: api('/ai/knowledge/segment/get-process-list'),
      handler: (ctx) => {
        requirePermission(identify(state, ctx), 'ai:knowledge:query');
        const progress = progressOf(state);
        return ok(
          idsOf(ctx.query('documentIds')).map((documentId) => {
            const entry = progress.get(documentId);
            if (!entry) return { documentId, count: 0, embeddingCount: 0 };
            entry.embedded = Math.min(entry.count, entry.embedded + entry.step);
            return { documentId, count: entry.count, embeddingCount: entry.embedded };
          }),
        );
      },
    },
    {
      method: 'GET',
      path: api('/ai/knowledge/segment/search'),
      handler: (ctx) => {
        requirePermission(identify(state, ctx), 'ai:knowledge:query');
        const knowledgeId = idOf(ctx.query('knowledgeId'), 'knowledgeId');
        const content = ctx.query('content') ?? '';
        if (!content.trim()) refuse(CONSOLE_CODES.invalid, '查询文本不能为空');
        const topK = Number(ctx.query('topK') ?? 10);
        const threshold = Number(ctx.query('similarityThreshold') ?? 0.5);
        const names = new Map(documents().all().filter((d) => Number(d.knowledgeId) === knowledgeId).map((d) => [d.id, String(d.name)]));
        const words = [...new Set([...content])].filter((c) => c.trim());
        return ok(
          segments()
            .all()
            .filter((s) => names.has(Number(s.documentId)))
            .map((s) => {
              const text = String(s.content);
              const score = words.length === 0 ? 0 : words.filter((c) => text.includes(c)).length / words.length;
              return { ...s, score: Math.round(score * 100) / 100, documentName: names.get(Number(s.documentId)) };
            })
            .filter((s) => s.score >= threshold)
            .sort((a, b) => b.score - a.score)
            .slice(0, topK),
        );
      },
    },
  ];
}
