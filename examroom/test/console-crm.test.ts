import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { ServerClient, startRoom } from './helpers.js';

type Clue = { id: number; name: string; transformStatus: boolean; ownerUserName: string };
type Member = { id: number; userId: number; level: number; nickname: string };

let room: ExamRoom;
let admin: ServerClient;
before(async () => {
  room = await startRoom();
  admin = new ServerClient(room.server.url);
  await admin.login('admin', 'admin123');
});
after(() => room.stop());

test('converting a clue marks it converted and logs it, and a second conversion is refused', async () => {
  const id = await admin.data<number>('POST', '/crm/clue/create', { name: '钱塘职业培训中心', mobile: '13700000001', ownerUserId: 1, transformStatus: true });
  assert.equal((await admin.data<Clue>('GET', `/crm/clue/get?id=${id}`)).transformStatus, false, 'a new clue starts unconverted');

  await admin.data('PUT', `/crm/clue/transform?id=${id}`);
  const clue = await admin.data<Clue>('GET', `/crm/clue/get?id=${id}`);
  assert.equal(clue.transformStatus, true);
  assert.match(await admin.refused('PUT', `/crm/clue/transform?id=${id}`), /已经转化过了/);
  const log = await admin.data<{ list: Array<{ action: string }> }>('GET', `/crm/operate-log/page?bizType=1&bizId=${id}`);
  assert.deepEqual(log.list.map((entry) => entry.action), ['将线索转化为客户【钱塘职业培训中心】', '创建了线索']);
});

test('the clue page lists the scene asked for, filtered by conversion, and refuses an unknown scene', async () => {
  const page = async (query: string) => (await admin.data<{ list: Clue[] }>('GET', `/crm/clue/page?pageNo=1&pageSize=100&${query}`)).list;
  assert.ok((await page('sceneType=1&transformStatus=false')).every((c) => c.ownerUserName === '系统管理员' && !c.transformStatus));
  assert.ok((await page('sceneType=1&transformStatus=true')).some((c) => c.name === '新华书店连锁公司'));
  assert.match(await admin.refused('GET', '/crm/clue/page?pageNo=1&pageSize=10&sceneType=9'), /sceneType/);
});

test('a category is neither its own parent nor under a second-level one, and a parent with children stays on top', async () => {
  assert.match(await admin.refused('PUT', '/crm/product-category/update', { id: 1, parentId: 1, name: '培训课程' }), /不能设置自己为父分类/);
  assert.match(await admin.refused('POST', '/crm/product-category/create', { parentId: 2, name: '第三级' }), /不能是二级分类/);
  assert.match(await admin.refused('PUT', '/crm/product-category/update', { id: 1, parentId: 5, name: '培训课程' }), /存在子分类/);
  const id = await admin.data<number>('POST', '/crm/product-category/create', { parentId: 5, name: '软考' });
  assert.equal((await admin.data<{ parentId: number }>('GET', `/crm/product-category/get?id=${id}`)).parentId, 5);
});

test('a product keeps its owner on update', async () => {
  const product = await admin.data<Record<string, unknown>>('GET', '/crm/product/get?id=1');
  await admin.data('PUT', '/crm/product/update', { ...product, ownerUserId: 5, price: 199.9 });
  const saved = await admin.data<{ ownerUserId: number; price: number }>('GET', '/crm/product/get?id=1');
  assert.deepEqual([saved.ownerUserId, saved.price], [product.ownerUserId, 199.9]);
});

test('the owner removes members in one request; the owner entry is neither removed nor left', async () => {
  const team = await admin.data<Member[]>('GET', '/crm/permission/list?bizType=1&bizId=12');
  const owner = team.find((m) => m.level === 1)!;
  const others = team.filter((m) => m.level !== 1);
  assert.equal(others.length, 2);
  assert.match(await admin.refused('DELETE', `/crm/permission/delete?ids=${owner.id}`), /负责人不能被移除/);
  assert.match(await admin.refused('DELETE', `/crm/permission/delete-self?id=${owner.id}`), /负责人不能退出团队/);
  await admin.data('DELETE', `/crm/permission/delete?ids=${others.map((m) => m.id).join(',')}`);
  assert.deepEqual((await admin.data<Member[]>('GET', '/crm/permission/list?bizType=1&bizId=12')).map((m) => m.id), [owner.id]);
});

test('the owner adds a member once and changes a member level, never the owner entry', async () => {
  const id = await admin.data<number>('POST', '/crm/permission/create', { bizType: 1, bizId: 14, userId: 5, level: 2, toBizTypes: [] });
  assert.match(await admin.refused('POST', '/crm/permission/create', { bizType: 1, bizId: 14, userId: 5, level: 3 }), /已经是团队成员/);
  assert.match(await admin.refused('POST', '/crm/permission/create', { bizType: 1, bizId: 14, userId: 6, level: 1 }), /只读或读写/);
  await admin.data('PUT', '/crm/permission/update', { bizType: 1, bizId: 14, ids: [id], level: 3 });
  const team = await admin.data<Member[]>('GET', '/crm/permission/list?bizType=1&bizId=14');
  assert.deepEqual(team.map((m) => [m.userId, m.level]), [[1, 1], [5, 3]]);
  const owner = team.find((m) => m.level === 1)!;
  assert.match(await admin.refused('PUT', '/crm/permission/update', { bizType: 1, bizId: 14, ids: [owner.id], level: 2 }), /负责人的权限级别不能修改/);
});

test('a clue transfer gives the owner entry to the new owner; the old owner leaves or stays with the level sent', async () => {
  const team = async (id: number) => (await admin.data<Member[]>('GET', `/crm/permission/list?bizType=1&bizId=${id}`)).map((m) => [m.userId, m.level]);
  await admin.data('PUT', '/crm/clue/transfer', { id: 15, newOwnerUserId: 4 });
  assert.deepEqual(await team(15), [[4, 1]]);
  await admin.data('PUT', '/crm/clue/transfer', { id: 16, newOwnerUserId: 5, oldOwnerPermissionLevel: 3 });
  assert.deepEqual((await team(16)).sort(), [[1, 3], [5, 1]]);
  assert.equal((await admin.data<{ ownerUserId: number }>('GET', '/crm/clue/get?id=16')).ownerUserId, 5);
  assert.match(await admin.refused('PUT', '/crm/clue/transfer', { id: 16, newOwnerUserId: 5 }), /不能是原负责人/);
});
