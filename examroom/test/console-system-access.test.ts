import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { ServerClient, startRoom } from './helpers.js';

interface MenuNode {
  id: number;
  name: string;
  path: string;
  children?: MenuNode[];
}

let room: ExamRoom;
let admin: ServerClient;
let viewer: ServerClient;
before(async () => {
  room = await startRoom();
  [admin, viewer] = [new ServerClient(room.server.url), new ServerClient(room.server.url)];
  await Promise.all([admin.login('admin', 'admin123'), viewer.login('viewer', 'viewer123')]);
});
after(() => room.stop());

const refusal = async (client: ServerClient, method: string, path: string, body?: unknown) => (await client.call(method, path, body)).envelope;
const names = (nodes: MenuNode[]): string[] => nodes.flatMap((n) => [n.name, ...names(n.children ?? [])]);
const ids = (nodes: MenuNode[]): number[] => nodes.flatMap((n) => [n.id, ...ids(n.children ?? [])]);

test('the menu table holds the signed-in menu tree: a renamed page and a disabled one show at the next sign-in info', async () => {
  const rows = await admin.data<Array<{ id: number; parentId: number; type: number }>>('GET', '/system/menu/list');
  assert.ok(rows.some((r) => r.id === 104 && r.parentId === 1 && r.type === 2), 'post page as a menu row');
  assert.ok(rows.some((r) => r.id === 1 && r.type === 1), 'system group as a directory');
  const menu = await admin.data<Record<string, unknown>>('GET', '/system/menu/get?id=1203');
  await admin.data('PUT', '/system/menu/update', { ...menu, name: '组织机构' });
  const role = await admin.data<Record<string, unknown>>('GET', '/system/menu/get?id=1202');
  await admin.data('PUT', '/system/menu/update', { ...role, status: 1 });
  const info = await admin.data<{ menus: MenuNode[] }>('GET', '/system/auth/get-permission-info');
  assert.ok(names(info.menus).includes('组织机构'));
  assert.ok(!ids(info.menus).includes(1202), 'a disabled page is left out');
  assert.ok(!ids(info.menus).includes(1221), 'buttons are no routes');
  await admin.data('PUT', '/system/menu/update', { ...role, status: 0 });
});

test('a menu or department cannot become its own ancestor', async () => {
  for (const [prefix, id, childId] of [['/system/menu', 1, 1201], ['/system/dept', 100, 103]] as const) {
    const record = await admin.data<Record<string, unknown>>('GET', `${prefix}/get?id=${id}`);
    for (const parentId of [id, childId]) {
      const reply = await refusal(admin, 'PUT', `${prefix}/update`, { ...record, parentId });
      assert.equal(reply.code, 400, `${prefix} ${id} under ${parentId}`);
    }
  }
});

test('role menus and data scope are stored as sent; a scope other than custom keeps no departments', async () => {
  const id = await admin.data<number>('POST', '/system/role/create', { name: '机房值班员', code: 'lab_duty', sort: 30, status: 0, remark: '', type: 1 });
  const created = await admin.data<Record<string, unknown>>('GET', `/system/role/get?id=${id}`);
  assert.equal(created.type, 2, 'console roles are custom');
  await admin.data('POST', '/system/permission/assign-role-menu', { roleId: id, menuIds: [1201, 1221, 1] });
  assert.deepEqual(await admin.data('GET', `/system/permission/list-role-menus?roleId=${id}`), [1201, 1221, 1]);
  assert.equal((await refusal(admin, 'POST', '/system/permission/assign-role-menu', { roleId: id, menuIds: [999999] })).code, 400);
  await admin.data('POST', '/system/permission/assign-role-data-scope', { roleId: id, dataScope: 2, dataScopeDeptIds: [102, 103] });
  assert.deepEqual((await admin.data<Record<string, unknown>>('GET', `/system/role/get?id=${id}`)).dataScopeDeptIds, [102, 103]);
  await admin.data('POST', '/system/permission/assign-role-data-scope', { roleId: id, dataScope: 4, dataScopeDeptIds: [102] });
  const scoped = await admin.data<Record<string, unknown>>('GET', `/system/role/get?id=${id}`);
  assert.deepEqual([scoped.dataScope, scoped.dataScopeDeptIds], [4, []]);
  await admin.data('PUT', '/system/role/update', { ...scoped, name: '机房值班', menuIds: [], dataScope: 1 });
  const updated = await admin.data<Record<string, unknown>>('GET', `/system/role/get?id=${id}`);
  assert.deepEqual([updated.name, updated.menuIds, updated.dataScope], ['机房值班', [1201, 1221, 1], 4], 'the form does not change menus or scope');
  assert.equal((await refusal(viewer, 'POST', '/system/permission/assign-role-menu', { roleId: id, menuIds: [] })).code, 403);
});

test('dictionary data changes reach the served options; codes stay as created; a type in use cannot go', async () => {
  const served = () => admin.data<Array<{ dictType: string; value: string; label: string }>>('GET', '/system/dict-data/simple-list');
  const id = await admin.data<number>('POST', '/system/dict-data/create', { dictType: 'exam_que_difficulty', label: '竞赛', value: '3', sort: 4, status: 0, colorType: 'warning', cssClass: '' });
  assert.ok((await served()).some((o) => o.dictType === 'exam_que_difficulty' && o.value === '3' && o.label === '竞赛'));
  assert.equal((await refusal(admin, 'POST', '/system/dict-data/create', { dictType: 'exam_que_difficulty', label: '又一个', value: '3', sort: 5, status: 0 })).code, 409);
  assert.equal((await refusal(admin, 'POST', '/system/dict-data/create', { dictType: 'no_such_type', label: 'x', value: '1', sort: 1, status: 0 })).code, 400);
  const row = await admin.data<Record<string, unknown>>('GET', `/system/dict-data/get?id=${id}`);
  await admin.data('PUT', '/system/dict-data/update', { ...row, dictType: 'common_status', status: 1 });
  const after = await admin.data<Record<string, unknown>>('GET', `/system/dict-data/get?id=${id}`);
  assert.equal(after.dictType, 'exam_que_difficulty');
  assert.ok(!(await served()).some((o) => o.dictType === 'exam_que_difficulty' && o.value === '3'), 'a disabled option is not served');

  const page = await admin.data<{ list: Array<Record<string, unknown>> }>('GET', '/system/dict-type/page?pageNo=1&pageSize=10&type=exam_que_difficulty');
  const type = page.list[0]!;
  await admin.data('PUT', '/system/dict-type/update', { ...type, type: 'renamed_type', name: '难度' });
  assert.equal((await admin.data<Record<string, unknown>>('GET', `/system/dict-type/get?id=${String(type.id)}`)).type, 'exam_que_difficulty');
  assert.equal((await refusal(admin, 'DELETE', `/system/dict-type/delete?id=${String(type.id)}`)).code, 400);
});
