import type { Route } from '../../../http/types.js';
import { refuse } from '../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { streamUser } from './chat.js';
import { aiTable } from './routes.js';
import { piecesOf, streamReply, type StreamControl } from './streams.js';

// The writing and mind-map streams: each event's data is the next piece of text. The finished
// text is stored for the management lists.

/** A text written for a brief (and, for a reply, the text replied to). */
export function writingFor(type: number, prompt: string, original: string): string {
  if (type === 2) return `您好：\n\n来信「${original}」已收到。关于“${prompt}”，我的答复如下：\n\n1. 已了解情况；\n2. 请按 <b>学校规定</b> 办理。\n\n此致\n敬礼`;
  return `# ${prompt}\n\n${prompt}是信息技术课程中常见的主题。\n\n## 要点\n\n- 概念清楚\n- 多做练习\n\n\`\`\`js\nconsole.log('${prompt.replace(/'/g, '')}')\n\`\`\``;
}

/** A mind-map outline for a topic: headings, some numbered and emphasised, inside a code fence. */
export function outlineFor(prompt: string): string {
  return ['```markdown', `# ${prompt}`, '## 1. 基础概念', '### **定义**', '### 作用', '## 2. 核心内容', '### 要点一', '#### 示例', '### 要点二', '## 3. 实践练习', '### 上机实验', '```'].join('\n');
}

const text = (value: unknown) => (typeof value === 'string' ? value : '');

export function generateRoutes(state: ServerState, streams: StreamControl): Route[] {
  const api = (path: string) => `${API_PREFIX}${path}`;
  return [
    {
      method: 'POST',
      path: api('/ai/write/generate-stream'),
      handler: (ctx) => {
        const userId = streamUser(state, ctx);
        const body = ctx.json<Record<string, unknown>>();
        const type = Number(body.type);
        if (type !== 1 && type !== 2) refuse(CONSOLE_CODES.invalid, '写作类型应为 1 或 2');
        const prompt = text(body.prompt);
        if (prompt.trim() === '') refuse(CONSOLE_CODES.invalid, '写作内容不能为空');
        const original = text(body.originalContent);
        const content = writingFor(type, prompt, original);
        return streamReply(streams, '/ai/write/generate-stream', piecesOf(content, streams.pieceSize), (piece) => piece, () => {
          aiTable(state, '/ai/write').create({
            userId, type, platform: 'DeepSeek', model: 'deepseek-chat', prompt, generatedContent: content, originalContent: original,
            length: body.length ?? 1, format: body.format ?? 1, tone: body.tone ?? 1, language: body.language ?? 1, errorMessage: '',
          });
        });
      },
    },
    {
      method: 'POST',
      path: api('/ai/mind-map/generate-stream'),
      handler: (ctx) => {
        const userId = streamUser(state, ctx);
        const prompt = text(ctx.json<Record<string, unknown>>().prompt);
        if (prompt.trim() === '') refuse(CONSOLE_CODES.invalid, '提示词不能为空');
        const outline = outlineFor(prompt);
        return streamReply(streams, '/ai/mind-map/generate-stream', piecesOf(outline, streams.pieceSize), (piece) => piece, () => {
          aiTable(state, '/ai/mind-map').create({ userId, prompt, generatedContent: outline, platform: 'DeepSeek', model: 'deepseek-chat', errorMessage: '' });
        });
      },
    },
  ];
}
