import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { ServerClient, startRoom } from './helpers.js';

type Page<T> = { list: T[]; total: number };
type DiyPage = { id: number; templateId?: number; name: string; property: string };
type Template = { id: number; name: string; used: boolean; usedTime: number | null; property: string; pages?: DiyPage[] };

let room: ExamRoom;
let admin: ServerClient;
before(async () => {
  room = await startRoom();
  admin = new ServerClient(room.server.url);
  await admin.login('admin', 'admin123');
});
after(() => room.stop());

const inUse = async () => (await admin.data<Page<Template>>('GET', '/promotion/diy-template/page?pageNo=1&pageSize=50')).list.filter((t) => t.used).map((t) => t.id);

test('the sample template in use holds the pages 首页 and 我的 with their documents', async () => {
  assert.deepEqual(await inUse(), [1]);
  const template = await admin.data<Template>('GET', '/promotion/diy-template/get-property?id=1');
  assert.deepEqual(template.pages?.map((p) => p.name), ['首页', '我的']);
  assert.ok(Array.isArray(JSON.parse(template.pages![0]!.property).components));
  assert.ok(JSON.parse(template.property).tabBar.items.length === 4);
});

test('use leaves exactly one template in use, and a template in use cannot be deleted', async () => {
  const created = await admin.data<number>('POST', '/promotion/diy-template/create', { name: '期末模板', remark: '', previewPicUrls: [], used: true });
  assert.deepEqual(await inUse(), [1], 'creating does not put a template in use');
  assert.equal(await admin.data('PUT', `/promotion/diy-template/use?id=${created}`), true);
  assert.deepEqual(await inUse(), [created]);
  assert.equal(await admin.data('PUT', `/promotion/diy-template/use?id=${created}`), true);
  assert.deepEqual(await inUse(), [created], 'using it again keeps it the only one');
  assert.match(await admin.refused('DELETE', `/promotion/diy-template/delete?id=${created}`), /正在使用/);
  assert.equal(await admin.data('PUT', '/promotion/diy-template/use?id=1'), true);
  assert.deepEqual(await inUse(), [1]);
  assert.equal(await admin.data('DELETE', `/promotion/diy-template/delete?id=${created}`), true);
});

for (const [kind, id] of [['diy-template', 1], ['diy-page', 5]] as const) {
  test(`${kind} update-property stores the text exactly as received; the form leaves it alone`, async () => {
    const property = '{"page":{"description":"  空格 与 \\u4e2d "},"components":[{"id":"FutureWidget","property":{"x":1}}],"zz":0}';
    assert.equal(await admin.data('PUT', `/promotion/${kind}/update-property`, { id, name: 'ignored', property }), true);
    assert.equal((await admin.data<Template>('GET', `/promotion/${kind}/get-property?id=${id}`)).property, property);
    const record = await admin.data<Template>('GET', `/promotion/${kind}/get?id=${id}`);
    assert.equal(await admin.data('PUT', `/promotion/${kind}/update`, { ...record, name: '改名', property: '{}', used: false }), true);
    const after = await admin.data<Template>('GET', `/promotion/${kind}/get?id=${id}`);
    assert.equal(after.name, '改名');
    assert.equal(after.property, property);
    if (kind === 'diy-template') assert.deepEqual(await inUse(), [1]);
    assert.match(await admin.refused('PUT', `/promotion/${kind}/update-property`, { id, property: { page: {} } }), /JSON 文本/);
  });
}

type Menu = { name: string; path: string; component: string | null; componentName: string | null; visible: boolean; children?: Menu[] };
const flatten = (menus: Menu[]): Menu[] => menus.flatMap((m) => [m, ...flatten(m.children ?? [])]);

test('the lists and both decoration pages are menu routes; the decoration pages take an optional id', async () => {
  const info = await admin.data<{ menus: Menu[] }>('GET', '/system/auth/get-permission-info');
  const byName = new Map(flatten(info.menus).map((m) => [m.componentName, m]));
  for (const [name, component, path, visible] of [
    ['DiyTemplate', 'mall/promotion/diy/template/index', 'template', true],
    ['DiyPage', 'mall/promotion/diy/page/index', 'page', true],
    ['DiyTemplateDecorate', 'mall/promotion/diy/template/decorate', 'template/decorate/:id*', false],
    ['DiyPageDecorate', 'mall/promotion/diy/page/decorate', 'page/decorate/:id*', false],
  ] as const) {
    const menu = byName.get(name);
    assert.ok(menu, name);
    assert.deepEqual([menu.component, menu.path, menu.visible], [component, path, visible]);
  }
});

const storefront = async (query: string) => {
  const response = await fetch(`${room.server.url}/mall-storefront/view?${query}`);
  return { status: response.status, body: (await response.json()) as { title: string; page: string; template: string; products: Record<string, string> } };
};

test('the stand-in storefront serves its page and, by the storefront route, a template page or a free page', async () => {
  const page = await fetch(`${room.server.url}/mall-storefront/`);
  assert.equal(page.status, 200);
  assert.match(page.headers.get('content-type') ?? '', /text\/html/);
  assert.match(await page.text(), /id="storefront"/);

  const template = (await admin.data<Template>('GET', '/promotion/diy-template/get-property?id=2'));
  const cases: Array<[string, string, DiyPage | Template]> = [
    ['templateId=2&route=/pages/index/index', '首页', template.pages!.find((p) => p.name === '首页')!],
    ['templateId=2&route=/pages/index/user', '我的', template.pages!.find((p) => p.name === '我的')!],
  ];
  for (const [query, title, record] of cases) {
    const { status, body } = await storefront(query);
    assert.equal(status, 200);
    assert.equal(body.title, title);
    assert.equal(body.page, record.property);
    assert.equal(body.template, template.property);
  }
  const inUse = (await admin.data<Page<Template>>('GET', '/promotion/diy-template/page?pageNo=1&pageSize=50')).list.find((t) => t.used)!;
  const home = await storefront('route=/pages/index/index');
  assert.equal(home.body.template, (await admin.data<Template>('GET', `/promotion/diy-template/get-property?id=${inUse.id}`)).property, 'no template: the one in use');
  const free = await storefront('pageId=6');
  assert.equal(free.body.title, '竞赛装备');
  assert.equal(free.body.template, '');
  for (const query of ['pageId=999', 'templateId=999']) assert.equal((await storefront(query)).status, 404, query);
});

test('the storefront names the products of the page\'s product widgets', async () => {
  const property = JSON.stringify({ components: [{ id: 'ProductCard', property: { spuIds: [1, 999] } }] });
  assert.equal(await admin.data('PUT', '/promotion/diy-page/update-property', { id: 6, property }), true);
  const spu = await admin.data<{ name: string }>('GET', '/product/spu/get-detail?id=1');
  assert.deepEqual((await storefront('pageId=6')).body.products, { 1: spu.name });
});
