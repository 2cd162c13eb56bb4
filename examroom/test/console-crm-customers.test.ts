import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { ServerClient, startRoom } from './helpers.js';

type Customer = { id: number; name: string; ownerUserId: number | null; lockStatus: boolean; dealStatus: boolean; poolDay: number | null };
type Page<T> = { list: T[]; total: number };

let room: ExamRoom;
let admin: ServerClient;
before(async () => {
  room = await startRoom();
  admin = new ServerClient(room.server.url);
  await admin.login('admin', 'admin123');
});
after(() => room.stop());

const page = async (query: string) => (await admin.data<Page<Customer>>('GET', `/crm/customer/page?pageNo=1&pageSize=100&${query}`)).list;
const customer = (id: number) => admin.data<Customer>('GET', `/crm/customer/get?id=${id}`);

test('the pool lists customers without owner and the scenes list owned ones only', async () => {
  const pool = await page('pool=true');
  assert.deepEqual(pool.map((c) => c.ownerUserId), [null, null, null, null, null, null]);
  assert.ok((await page('sceneType=1')).every((c) => c.ownerUserId === 1));
  // The administrator leads the school: every other owner is a subordinate; nobody of the pool.
  const subordinates = await page('sceneType=3');
  assert.ok(subordinates.length > 0 && subordinates.every((c) => c.ownerUserId !== 1 && c.ownerUserId !== null));
});

test('a claim above the owned limit is refused and changes nothing; within it the caller owns the customer', async () => {
  const [first] = await page('pool=true');
  assert.match(await admin.refused('PUT', `/crm/customer/receive?ids=${first!.id}`), /拥有的客户数已达上限（6 个）/);
  assert.equal((await customer(first!.id)).ownerUserId, null);

  await admin.data('PUT', '/crm/customer-limit-config/update', { id: 1, type: 1, userIds: [1], deptIds: [], maxCount: 8, dealCountEnabled: false });
  const [a, b, c] = await page('pool=true');
  assert.match(await admin.refused('PUT', `/crm/customer/receive?ids=${[a!.id, b!.id, c!.id].join(',')}`), /上限（8 个）/);
  await admin.data('PUT', `/crm/customer/receive?ids=${a!.id},${b!.id}`);
  assert.deepEqual([(await customer(a!.id)).ownerUserId, (await customer(b!.id)).ownerUserId], [1, 1]);
  assert.match(await admin.refused('PUT', `/crm/customer/receive?ids=${a!.id}`), /已有负责人/);
  const team = await admin.data<Array<{ userId: number; level: number }>>('GET', `/crm/permission/list?bizType=2&bizId=${a!.id}`);
  assert.deepEqual(team.map((m) => [m.userId, m.level]), [[1, 1]]);
});

test('distribute hands pool customers to a user within that user\'s limits', async () => {
  const [first] = await page('pool=true');
  await admin.data('PUT', '/crm/customer/distribute', { ids: [first!.id], ownerUserId: 2 });
  assert.equal((await customer(first!.id)).ownerUserId, 2);
  await admin.data('POST', '/crm/customer-limit-config/create', { type: 1, userIds: [4], deptIds: [], maxCount: 2, dealCountEnabled: false });
  const [next] = await page('pool=true');
  assert.match(await admin.refused('PUT', '/crm/customer/distribute', { ids: [next!.id], ownerUserId: 4 }), /李伟拥有的客户数已达上限（2 个）/);
});

test('locking keeps to the owner\'s lock limit; a locked customer stays out of the pool until unlocked', async () => {
  // The teacher (user 2) may lock one customer and has locked customer 1 already.
  assert.match(await admin.refused('PUT', '/crm/customer/lock', { id: 3, lockStatus: true }), /陈老师锁定的客户数已达上限（1 个）/);
  assert.match(await admin.refused('PUT', '/crm/customer/put-pool?id=1'), /已锁定/);
  await admin.data('PUT', '/crm/customer/lock', { id: 1, lockStatus: false });
  await admin.data('PUT', '/crm/customer/lock', { id: 3, lockStatus: true });
  assert.deepEqual([(await customer(1)).lockStatus, (await customer(3)).lockStatus], [false, true]);

  await admin.data('PUT', '/crm/customer/put-pool?id=1');
  assert.equal((await customer(1)).ownerUserId, null);
  assert.deepEqual(await admin.data('GET', '/crm/permission/list?bizType=2&bizId=1'), []);
  assert.ok((await page('pool=true')).some((c) => c.id === 1));
});

test('deal status follows the query; a value other than true or false is refused', async () => {
  await admin.data('PUT', '/crm/customer/update-deal-status?id=4&dealStatus=true');
  assert.equal((await customer(4)).dealStatus, true);
  assert.match(await admin.refused('PUT', '/crm/customer/update-deal-status?id=4&dealStatus=yes'), /true 或 false/);
});

test('pool rules start absent, switched off carry no days, and give owned customers their days left', async () => {
  assert.equal(await admin.data('GET', '/crm/customer-pool-config/get'), null);
  assert.ok((await page('sceneType=1')).every((c) => c.poolDay === null));
  assert.match(await admin.refused('PUT', '/crm/customer-pool-config/save', { enabled: true, contactExpireDays: 0, dealExpireDays: 30 }), /未跟进天数应为大于 0 的整数/);
  await admin.data('PUT', '/crm/customer-pool-config/save', { enabled: true, contactExpireDays: 400, dealExpireDays: 300, notifyEnabled: true, notifyDays: 3 });
  const open = (await page('sceneType=1')).filter((c) => !c.lockStatus && !c.dealStatus);
  assert.ok(open.length > 0 && open.every((c) => c.poolDay !== null && c.poolDay <= 300 && c.poolDay > 280));
  await admin.data('PUT', '/crm/customer-pool-config/save', { enabled: false, contactExpireDays: 5, dealExpireDays: 5, notifyEnabled: true, notifyDays: 3 });
  const { id: _id, createTime: _t, ...rules } = await admin.data<Record<string, unknown>>('GET', '/crm/customer-pool-config/get');
  assert.deepEqual(rules, { enabled: false, contactExpireDays: null, dealExpireDays: null, notifyEnabled: false, notifyDays: null });
});

test('limit rules list one kind with the names of their users and departments', async () => {
  const rules = await admin.data<Page<{ type: number; users: Array<{ nickname: string }>; depts: Array<{ name: string }> }>>('GET', '/crm/customer-limit-config/page?pageNo=1&pageSize=10&type=2');
  assert.deepEqual(rules.list.map((r) => [r.type, r.users.map((u) => u.nickname), r.depts.map((d) => d.name)]), [[2, [], ['教务处']], [2, ['陈老师'], []]]);
  assert.match(await admin.refused('GET', '/crm/customer-limit-config/page?pageNo=1&pageSize=10&type=3'), /规则类型/);
});

test('a transfer hands the customer over within the new owner\'s limit', async () => {
  await admin.data('PUT', '/crm/customer/transfer', { id: 8, newOwnerUserId: 5 });
  assert.equal((await customer(8)).ownerUserId, 5);
  const team = await admin.data<Array<{ userId: number; level: number }>>('GET', '/crm/permission/list?bizType=2&bizId=8');
  assert.deepEqual(team.map((m) => [m.userId, m.level]), [[5, 1]]);
});
