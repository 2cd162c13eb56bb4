import { createHash } from 'node:crypto';
import type { RequestContext, Route } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../server/state.js';
import { solidPng } from '../../../data/png.js';
import { CONSOLE_CODES } from '../../codes.js';
import { identify } from '../../identity.js';
import { idOf } from '../../table.js';
import type { Row } from '../../types.js';
import { aiTable } from './routes.js';

// A user's own pictures. No model draws anything: a new picture stays "being drawn" (10) for a
// few polls of the page and then is done (20, a PNG the room serves) or failed (30), as the tests
// script it through the room's control.

/** How the next drawings end: after `polls` status polls, done or failed. */
export interface DrawingScript {
  outcome: 'done' | 'failed';
  polls: number;
  errorMessage?: string;
}

export class DrawingControl {
  private readonly scripts: DrawingScript[] = [];
  /** The fate of each picture still being drawn, by id. */
  readonly pending = new Map<number, DrawingScript & { seen: number }>();

  queue(scripts: DrawingScript[]): void {
    this.scripts.push(...scripts);
  }

  reset(): void {
    this.scripts.length = 0;
    this.pending.clear();
  }

  next(): DrawingScript {
    return this.scripts.shift() ?? { outcome: 'done', polls: 1 };
  }
}

const CONTROLS = new WeakMap<object, DrawingControl>();

export function drawingControlOf(state: object): DrawingControl {
  let control = CONTROLS.get(state);
  if (!control) {
    control = new DrawingControl();
    CONTROLS.set(state, control);
  }
  return control;
}

/** The Midjourney follow-ups of a finished grid: upscale and vary each of its four pictures. */
const MJ_BUTTONS = [1, 2, 3, 4].flatMap((n) => [
  { label: `U${n}`, emoji: '', customId: `MJ::JOB::upsample::${n}` },
  { label: `V${n}`, emoji: '🔄', customId: `MJ::JOB::variation::${n}` },
]);

/** A picture's colour from its id, so that pictures differ. */
function colourOf(name: string): [number, number, number] {
  const hash = createHash('sha1').update(name).digest();
  return [hash[0]!, hash[1]!, hash[2]!];
}

const text = (value: unknown) => (typeof value === 'string' ? value : '');
const whole = (value: unknown, fallback: number) => (Number.isInteger(Number(value)) && Number(value) > 0 ? Number(value) : fallback);

export function imageRoutes(state: ServerState): Route[] {
  const api = (path: string) => `${API_PREFIX}${path}`;
  const images = () => aiTable(state, '/ai/image');
  const drawings = drawingControlOf(state);
  const userOf = (ctx: RequestContext) => identify(state, ctx).userId;

  function own(id: number, userId: number): Row {
    const row = images().find((r) => r.id === id && Number(r.userId) === userId);
    if (!row) refuse(CONSOLE_CODES.notFound, `图片不存在（编号 ${id}）`);
    return row;
  }

  /** The picture's address on this room, as the page that asked reaches it. */
  const pictureUrl = (ctx: RequestContext, id: number) => `http://${ctx.headers.host ?? '127.0.0.1:48080'}/ai-pictures/drawn-${id}.png`;

  /** Starts drawing: the record at 10 and its scripted fate. */
  function startDrawing(record: Record<string, unknown>): number {
    const id = images().create({ ...record, status: 10, picUrl: '', publicStatus: false, errorMessage: '', buttons: [], finishTime: null });
    drawings.pending.set(id, { ...drawings.next(), seen: 0 });
    return id;
  }

  /** One poll of the page: pictures whose polls are used up end as scripted. */
  function advance(ctx: RequestContext, id: number): void {
    const fate = drawings.pending.get(id);
    if (!fate) return;
    fate.seen += 1;
    if (fate.seen < fate.polls) return;
    drawings.pending.delete(id);
    const row = images().get(id);
    if (fate.outcome === 'failed') {
      images().patch(id, { status: 30, errorMessage: fate.errorMessage ?? '绘画失败：内容审核未通过', finishTime: Date.now() });
      return;
    }
    images().patch(id, {
      status: 20, picUrl: pictureUrl(ctx, id), finishTime: Date.now(),
      buttons: row.platform === 'Midjourney' ? MJ_BUTTONS : [],
    });
  }

  /** The image model of the request, refused when it is unknown or not an image model. */
  function imageModel(modelId: unknown): Row {
    const model = aiTable(state, '/ai/model').find((m) => m.id === Number(modelId));
    if (!model || String(model.type) !== '2') refuse(CONSOLE_CODES.invalid, `绘画模型不存在（编号 ${String(modelId)}）`);
    return model;
  }

  function requirePrompt(body: Record<string, unknown>): string {
    const prompt = text(body.prompt).trim();
    if (!prompt) refuse(CONSOLE_CODES.invalid, '画面描述不能为空');
    return prompt;
  }

  return [
    {
      method: 'GET',
      path: api('/ai/image/my-page'),
      handler: (ctx) => {
        const userId = userOf(ctx);
        const publicStatus = ctx.query('publicStatus');
        const prompt = ctx.query('prompt')?.trim();
        const rows = images()
          .all()
          .filter((r) => Number(r.userId) === userId)
          .filter((r) => publicStatus === undefined || publicStatus === '' || String(r.publicStatus) === publicStatus)
          .filter((r) => !prompt || String(r.prompt).includes(prompt))
          .sort((a, b) => b.id - a.id);
        const pageNo = whole(ctx.query('pageNo'), 1);
        const pageSize = whole(ctx.query('pageSize'), 10);
        return ok({ list: rows.slice((pageNo - 1) * pageSize, pageNo * pageSize), total: rows.length });
      },
    },
    {
      method: 'GET',
      path: api('/ai/image/get-my'),
      handler: (ctx) => ok(own(idOf(ctx.query('id'), 'id'), userOf(ctx))),
    },
    {
      method: 'GET',
      path: api('/ai/image/my-list-by-ids'),
      handler: (ctx) => {
        const userId = userOf(ctx);
        const ids = (ctx.query('ids') ?? '').split(',').filter(Boolean).map((id) => idOf(id, 'ids'));
        const list = ids.flatMap((id) => {
          const row = images().find((r) => r.id === id && Number(r.userId) === userId);
          if (!row) return [];
          advance(ctx, id);
          return [images().get(id)];
        });
        return ok(list);
      },
    },
    {
      method: 'POST',
      path: api('/ai/image/draw'),
      handler: (ctx) => {
        const userId = userOf(ctx);
        const body = ctx.json<Record<string, unknown>>();
        const prompt = requirePrompt(body);
        const model = imageModel(body.modelId);
        return ok(startDrawing({
          userId, platform: model.platform, model: model.model, modelId: model.id, prompt,
          width: whole(body.width, 512), height: whole(body.height, 512), options: body.options ?? {}, taskId: '',
        }));
      },
    },
    {
      method: 'POST',
      path: api('/ai/image/midjourney/imagine'),
      handler: (ctx) => {
        const userId = userOf(ctx);
        const body = ctx.json<Record<string, unknown>>();
        const prompt = requirePrompt(body);
        const model = imageModel(body.modelId);
        if (model.platform !== 'Midjourney') refuse(CONSOLE_CODES.invalid, `不是 Midjourney 模型（编号 ${model.id}）`);
        return ok(startDrawing({
          userId, platform: 'Midjourney', model: model.model, modelId: model.id, prompt,
          width: whole(body.width, 1), height: whole(body.height, 1),
          options: { model: model.model, version: text(body.version), referImageUrl: text(body.referImageUrl) },
          taskId: `mj-${Date.now()}`,
        }));
      },
    },
    {
      method: 'POST',
      path: api('/ai/image/midjourney/action'),
      handler: (ctx) => {
        const userId = userOf(ctx);
        const body = ctx.json<{ id?: unknown; customId?: unknown }>();
        const source = own(idOf(body.id, 'id'), userId);
        const buttons = (source.buttons as Array<{ customId: string }> | undefined) ?? [];
        if (Number(source.status) !== 20 || !buttons.some((b) => b.customId === body.customId)) {
          refuse(CONSOLE_CODES.invalid, `该图片没有操作 ${String(body.customId)}`);
        }
        return ok(startDrawing({
          userId, platform: 'Midjourney', model: source.model, modelId: source.modelId, prompt: source.prompt,
          width: source.width, height: source.height, options: source.options, taskId: `mj-${Date.now()}`,
        }));
      },
    },
    {
      method: 'DELETE',
      path: api('/ai/image/delete-my'),
      handler: (ctx) => {
        const row = own(idOf(ctx.query('id'), 'id'), userOf(ctx));
        images().delete(row.id);
        drawings.pending.delete(row.id);
        return ok(true);
      },
    },
    {
      // The drawn pictures; pages load them into a canvas to save them, hence the CORS header.
      method: 'GET',
      path: /^\/ai-pictures\/([\w-]+)\.png$/,
      handler: (ctx) => ({
        headers: { 'Content-Type': 'image/png', 'Access-Control-Allow-Origin': '*' },
        body: solidPng(256, 256, colourOf(ctx.params[0]!)),
      }),
    },
  ];
}
