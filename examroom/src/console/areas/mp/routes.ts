import type { RequestContext, Route } from '../../../http/types.js';
import { NOT_SIGNED_IN, ok, refuse } from '../../../server/envelope.js';
import { parseMultipart } from '../../../server/multipart.js';
import { API_PREFIX, type ServerState } from '../../../server/state.js';
import { hasPermission } from '../../accounts.js';
import { CONSOLE_CODES } from '../../codes.js';
import { idOf, type ConsoleTable } from '../../table.js';
import { parseTime } from '../../times.js';
import { campusPng, codePng, sampleMp4, silentAmr } from './media.js';
import { MEDIA_PATH } from './samples.js';
import { mpStore, type Material, type NewsItem } from './store.js';
import { consoleRoute } from '../../endpoints.js';

const MP = `${API_PREFIX}/mp`;
const DAY = 86_400_000;

type Json = Record<string, unknown>;

/** Sample media addresses (MEDIA_PATH…) made absolute under the room's address, deep in a value. */
function absolute<T>(state: ServerState, value: T): T {
  if (typeof value === 'string') return (value.startsWith(`${MEDIA_PATH}/`) ? `${state.baseUrl()}${value}` : value) as T;
  if (Array.isArray(value)) return value.map((v: unknown) => absolute(state, v)) as T;
  if (value && typeof value === 'object') return Object.fromEntries(Object.entries(value).map(([k, v]) => [k, absolute(state, v)])) as T;
  return value;
}

function table(state: ServerState, prefix: string): ConsoleTable {
  return state.console.mustTable(prefix);
}

/**
 * The uploads come from upload widgets that send the bearer token but no `tenant-id`: the
 * token alone names the user (and so the school).
 */
function uploader(state: ServerState, ctx: RequestContext, right: string): void {
  const match = /^Bearer\s+(\S+)$/i.exec(ctx.headers.authorization ?? '');
  const session = match ? state.sessions.byAccessToken(match[1]!) : undefined;
  const account = session ? state.console.account(session.studentId) : undefined;
  if (!account) refuse(CONSOLE_CODES.unauthorised, NOT_SIGNED_IN);
  if (!hasPermission(account.permissions, right)) refuse(CONSOLE_CODES.forbidden, `没有该操作权限（需要 ${right}）`);
}

function accountOf(state: ServerState, value: unknown): number {
  const id = idOf(value, 'accountId');
  table(state, '/mp/account').get(id);
  return id;
}

function paged<T>(ctx: RequestContext, rows: T[]): { list: T[]; total: number } {
  const pageNo = Math.max(1, Number(ctx.query('pageNo') ?? 1) || 1);
  const pageSize = Math.min(200, Math.max(1, Number(ctx.query('pageSize') ?? 10) || 10));
  return { list: rows.slice((pageNo - 1) * pageSize, pageNo * pageSize), total: rows.length };
}

/** A guarded handler: the user needs `right` (no right: any signed-in user). */
function route(state: ServerState, method: string, path: string | RegExp, right: string | undefined, handler: (ctx: RequestContext) => unknown): Route {
  return consoleRoute(state, method, typeof path === 'string' ? `/mp${path}` : path, right, handler);
}

function days(ctx: RequestContext): number[] {
  const from = parseTime(ctx.query('date[0]'));
  const to = parseTime(ctx.query('date[1]'));
  if (from === undefined || to === undefined || to < from) refuse(CONSOLE_CODES.invalid, '统计时间范围无效');
  const out: number[] = [];
  for (let t = from; t <= to; t += DAY) out.push(t);
  return out;
}

/** Day-by-day figures that look alike for an account and a day, different across days. */
function figure(accountId: number, time: number, salt: number, range: number): number {
  const day = Math.floor(time / DAY);
  return ((day * 7919 + accountId * 104_729 + salt * 1_299_709) % range + range) % range;
}

function statisticsRoutes(state: ServerState): Route[] {
  const rows: Record<string, (accountId: number, t: number) => Json> = {
    'user-summary': (a, t) => ({ refDate: t, userSource: 0, newUser: figure(a, t, 1, 30), cancelUser: figure(a, t, 2, 6) }),
    'user-cumulate': (a, t) => ({ refDate: t, cumulateUser: 1200 + figure(a, t, 3, 80) }),
    'upstream-message': (a, t) => ({ refDate: t, messageUser: figure(a, t, 4, 20), messageCount: figure(a, t, 5, 60) }),
    'interface-summary': (a, t) => ({ refDate: t, callbackCount: figure(a, t, 6, 90), failCount: figure(a, t, 7, 4), maxTimeCost: 200 + figure(a, t, 8, 400), totalTimeCost: 4000 + figure(a, t, 9, 3000) }),
  };
  return Object.entries(rows).map(([name, make]) =>
    route(state, 'GET', `/statistics/${name}`, 'mp:statistics:query', (ctx) => {
      const accountId = accountOf(state, ctx.query('accountId'));
      return days(ctx).map((t) => make(accountId, t));
    }),
  );
}

function accountRoutes(state: ServerState): Route[] {
  const accounts = () => table(state, '/mp/account');
  return [
    route(state, 'PUT', '/account/generate-qr-code', 'mp:account:qr-code', (ctx) => {
      const id = idOf(ctx.query('id'), 'id');
      accounts().patch(id, { qrCodeUrl: `${state.baseUrl()}${MEDIA_PATH}/qr-${id}.png` });
      return true;
    }),
    route(state, 'PUT', '/account/clear-quota', 'mp:account:clear-quota', (ctx) => {
      accounts().get(idOf(ctx.query('id'), 'id'));
      return true;
    }),
    route(state, 'POST', '/user/sync', 'mp:user:sync', (ctx) => (accountOf(state, ctx.query('accountId')), true)),
    route(state, 'POST', '/tag/sync', 'mp:tag:sync', (ctx) => (accountOf(state, ctx.query('accountId')), true)),
    // WeChat numbers a new tag after the account's others.
    route(state, 'POST', '/tag/create', 'mp:tag:create', (ctx) => {
      const body = ctx.json<Json>();
      const accountId = accountOf(state, body.accountId);
      const tags = table(state, '/mp/tag');
      const tagId = Math.max(99, ...tags.all().filter((t) => t.accountId === accountId).map((t) => Number(t.tagId))) + 1;
      return tags.create({ ...body, accountId, tagId, count: 0 });
    }),
  ];
}

/** Page and get of the tables whose rows carry sample media, with the addresses made absolute. */
function mediaRowRoutes(state: ServerState): Route[] {
  const readers: Array<[string, string]> = [['/message', 'mp:message:query'], ['/user', 'mp:user:query'], ['/auto-reply', 'mp:auto-reply:query']];
  return readers.flatMap(([prefix, right]) => [
    route(state, 'GET', `${prefix}/page`, right, (ctx) => absolute(state, table(state, `/mp${prefix}`).page(ctx))),
    route(state, 'GET', `${prefix}/get`, right, (ctx) => absolute(state, table(state, `/mp${prefix}`).get(idOf(ctx.query('id'), 'id')))),
  ]);
}

function messageRoutes(state: ServerState): Route[] {
  return [
    route(state, 'POST', '/message/send', 'mp:message:send', (ctx) => {
      const body = ctx.json<Json>();
      const user = table(state, '/mp/user').get(idOf(body.userId, 'userId'));
      const type = String(body.type ?? '');
      if (!['text', 'image', 'voice', 'video', 'news', 'music'].includes(type)) refuse(CONSOLE_CODES.invalid, `消息类型无效：${type}`);
      if (type === 'text' && !String(body.content ?? '').trim()) refuse(CONSOLE_CODES.invalid, '消息内容不能为空');
      const messages = table(state, '/mp/message');
      const id = messages.create({});
      const { accountId: _ignored, ...reply } = body;
      const values = {
        ...reply,
        mediaUrl: body.url ?? null,
        userId: user.id,
        openid: user.openid,
        accountId: user.accountId,
        sendFrom: 2,
      };
      messages.patch(id, values);
      return absolute(state, messages.get(id));
    }),
  ];
}

function menuRoutes(state: ServerState): Route[] {
  const store = () => mpStore(state);
  return [
    route(state, 'GET', '/menu/list', 'mp:menu:query', (ctx) => store().menus.get(accountOf(state, ctx.query('accountId'))) ?? []),
    route(state, 'POST', '/menu/save', 'mp:menu:save', (ctx) => {
      const body = ctx.json<{ accountId?: unknown; menus?: unknown }>();
      const accountId = accountOf(state, body.accountId);
      if (!Array.isArray(body.menus)) refuse(CONSOLE_CODES.invalid, '菜单列表不能为空');
      if (body.menus.length > 3) refuse(CONSOLE_CODES.invalid, '一级菜单最多 3 个');
      let next = 1;
      const flat: Json[] = [];
      for (const top of body.menus as Json[]) {
        const id = next++;
        const { children, ...fields } = top;
        flat.push({ ...fields, id, parentId: 0, accountId });
        if (children !== undefined && (!Array.isArray(children) || children.length === 0 || children.length > 5)) {
          refuse(CONSOLE_CODES.invalid, `菜单「${String(top.name)}」的子菜单应为 1 到 5 个`);
        }
        for (const child of (children as Json[] | undefined) ?? []) flat.push({ ...child, id: next++, parentId: id, accountId });
      }
      store().menus.set(accountId, flat);
      return true;
    }),
    route(state, 'DELETE', '/menu/delete', 'mp:menu:delete', (ctx) => {
      store().menus.delete(accountOf(state, ctx.query('accountId')));
      return true;
    }),
  ];
}

const UPLOAD_TYPES = ['image', 'voice', 'video', 'thumb'];

function materialRoutes(state: ServerState): Route[] {
  const store = () => mpStore(state);
  const upload = (permanent: boolean): Route => ({
    method: 'POST',
    path: `${MP}/material/upload-${permanent ? 'permanent' : 'temporary'}`,
    handler: async (ctx) => {
      uploader(state, ctx, permanent ? 'mp:material:upload-permanent' : 'mp:message:send');
      const form = await parseMultipart(ctx.headers, ctx.body);
      const accountId = accountOf(state, form.fields.accountId ?? ctx.query('accountId'));
      const type = form.fields.type ?? ctx.query('type') ?? '';
      if (!UPLOAD_TYPES.includes(type)) refuse(CONSOLE_CODES.invalid, `素材类型无效：${type}`);
      const file = form.files.file;
      if (!file) refuse(CONSOLE_CODES.invalid, '缺少上传文件 file');
      if (type === 'video' && permanent && !(form.fields.title ?? '').trim()) refuse(CONSOLE_CODES.invalid, '视频标题不能为空');
      const stored = state.console.files.add({ name: file.fileName || 'file', contentType: file.mimeType || 'application/octet-stream', data: file.data, uploadedBy: 0 });
      const url = `${state.baseUrl()}/console-files/${stored.id}/${encodeURIComponent(stored.name)}`;
      const material = store().addMaterial({
        accountId, permanent, type: type === 'thumb' ? 'image' : type, name: stored.name, url,
        title: form.fields.title ?? '', introduction: form.fields.introduction ?? '',
      });
      const reply = ok({ mediaId: material.mediaId, url, name: material.name });
      // The article editor's upload is sent with credentials: name the origin, never "*".
      const origin = ctx.headers.origin;
      if (typeof origin === 'string' && origin !== '') reply.headers = { 'Access-Control-Allow-Origin': origin, 'Access-Control-Allow-Credentials': 'true', Vary: 'Origin' };
      return reply;
    },
  });
  return [
    upload(true),
    upload(false),
    route(state, 'GET', '/material/page', 'mp:material:query', (ctx) => {
      const accountId = accountOf(state, ctx.query('accountId'));
      const type = ctx.query('type');
      const rows = store().materials
        .filter((m) => m.accountId === accountId && m.permanent && (!type || m.type === type))
        .sort((a, b) => b.createTime - a.createTime || b.id - a.id);
      return absolute(state, paged<Material>(ctx, rows));
    }),
    route(state, 'DELETE', '/material/delete-permanent', 'mp:material:delete', (ctx) => {
      const id = idOf(ctx.query('id'), 'id');
      const at = store().materials.findIndex((m) => m.id === id);
      if (at < 0) refuse(CONSOLE_CODES.notFound, `素材不存在（编号 ${id}）`);
      store().materials.splice(at, 1);
      return true;
    }),
  ];
}

function articlesOf(value: unknown): NewsItem['content']['newsItem'] {
  if (!Array.isArray(value) || value.length === 0) refuse(CONSOLE_CODES.invalid, '图文不能为空');
  if (value.length > 8) refuse(CONSOLE_CODES.invalid, '图文最多 8 篇');
  value.forEach((a: Json, i) => {
    if (!String(a?.title ?? '').trim()) refuse(CONSOLE_CODES.invalid, `第 ${i + 1} 篇图文的标题不能为空`);
  });
  return value as NewsItem['content']['newsItem'];
}

function draftRoutes(state: ServerState): Route[] {
  const store = () => mpStore(state);
  const find = (list: NewsItem[], accountId: number, key: 'mediaId' | 'articleId', value: string | undefined) => {
    const at = list.findIndex((d) => d.accountId === accountId && d[key] === value);
    if (at < 0) refuse(CONSOLE_CODES.notFound, `图文不存在（${value ?? ''}）`);
    return at;
  };
  const newest = (list: NewsItem[], accountId: number) => list.filter((d) => d.accountId === accountId).sort((a, b) => b.updateTime - a.updateTime);
  return [
    route(state, 'GET', '/draft/page', 'mp:draft:query', (ctx) => absolute(state, paged(ctx, newest(store().drafts, accountOf(state, ctx.query('accountId')))))),
    route(state, 'POST', '/draft/create', 'mp:draft:create', (ctx) => {
      const accountId = accountOf(state, ctx.query('accountId'));
      const draft = { accountId, mediaId: store().mediaId('DRAFT'), articleId: '', content: { newsItem: articlesOf(ctx.json<Json>().articles) }, updateTime: Date.now() };
      store().drafts.push(draft);
      return draft.mediaId;
    }),
    // The body is the bare list of articles.
    route(state, 'PUT', '/draft/update', 'mp:draft:update', (ctx) => {
      const accountId = accountOf(state, ctx.query('accountId'));
      const draft = store().drafts[find(store().drafts, accountId, 'mediaId', ctx.query('mediaId'))]!;
      draft.content = { newsItem: articlesOf(ctx.json()) };
      draft.updateTime = Date.now();
      return true;
    }),
    route(state, 'DELETE', '/draft/delete', 'mp:draft:delete', (ctx) => {
      const accountId = accountOf(state, ctx.query('accountId'));
      store().drafts.splice(find(store().drafts, accountId, 'mediaId', ctx.query('mediaId')), 1);
      return true;
    }),
    route(state, 'GET', '/free-publish/page', 'mp:free-publish:query', (ctx) => absolute(state, paged(ctx, newest(store().published, accountOf(state, ctx.query('accountId')))))),
    route(state, 'POST', '/free-publish/submit', 'mp:free-publish:submit', (ctx) => {
      const accountId = accountOf(state, ctx.query('accountId'));
      const [draft] = store().drafts.splice(find(store().drafts, accountId, 'mediaId', ctx.query('mediaId')), 1);
      store().published.push({ ...draft!, articleId: store().mediaId('ARTICLE'), updateTime: Date.now() });
      return store().mediaId('PUBLISH');
    }),
    route(state, 'DELETE', '/free-publish/delete', 'mp:free-publish:delete', (ctx) => {
      const accountId = accountOf(state, ctx.query('accountId'));
      store().published.splice(find(store().published, accountId, 'articleId', ctx.query('articleId')), 1);
      return true;
    }),
  ];
}

function mediaFileRoutes(): Route[] {
  const files: Array<[RegExp, string, () => Buffer]> = [
    [/^\/mp-media\/campus\.png$/, 'image/png', campusPng],
    [/^\/mp-media\/lab-tour\.mp4$/, 'video/mp4', sampleMp4],
    [/^\/mp-media\/greeting\.amr$/, 'audio/amr', silentAmr],
  ];
  return [
    ...files.map(([path, type, make]) => ({ method: 'GET', path, handler: () => ({ headers: { 'Content-Type': type }, body: make() }) })),
    { method: 'GET', path: /^\/mp-media\/qr-(\d+)\.png$/, handler: (ctx: RequestContext) => ({ headers: { 'Content-Type': 'image/png' }, body: codePng(`qr-${ctx.params[0]!}`) }) },
  ];
}

/** The official-account endpoints that the generic table engine does not answer. */
export function mpRoutes(state: ServerState): Route[] {
  return [
    ...mediaFileRoutes(),
    ...accountRoutes(state),
    ...statisticsRoutes(state),
    ...mediaRowRoutes(state),
    ...messageRoutes(state),
    ...menuRoutes(state),
    ...materialRoutes(state),
    ...draftRoutes(state),
  ];
}
