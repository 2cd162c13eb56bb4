import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { ServerClient, startRoom } from './helpers.js';

type Page<T> = { list: T[]; total: number };
type Template = { id: number; name: string; takeType: number; takeCount: number; totalCount: number };
type Coupon = { id: number; userId: number; templateId: number; status: number; takeType: number };

let room: ExamRoom;
let admin: ServerClient;
before(async () => {
  room = await startRoom();
  admin = new ServerClient(room.server.url);
  await admin.login('admin', 'admin123');
});
after(() => room.stop());

test('pickers list only the take types asked for; templates by ids come in the order asked', async () => {
  const page = await admin.data<Page<Template>>('GET', '/promotion/coupon-template/page?pageNo=1&pageSize=50&canTakeTypes[0]=2');
  assert.ok(page.total > 0 && page.list.every((t) => t.takeType === 2));
  const byIds = await admin.data<Template[]>('GET', '/promotion/coupon-template/list?ids=5,3,999');
  assert.deepEqual(byIds.map((t) => t.id), [5, 3]);
});

test('sending issues one merchant coupon per member and counts it; member-taken templates are refused', async () => {
  const before = await admin.data<Template>('GET', '/promotion/coupon-template/get?id=3');
  assert.equal(await admin.data('POST', '/promotion/coupon/send', { templateId: 3, userIds: [110, 111] }), true);
  const after = await admin.data<Template>('GET', '/promotion/coupon-template/get?id=3');
  assert.equal(after.takeCount, before.takeCount + 2);
  const held = await admin.data<Page<Coupon>>('GET', '/promotion/coupon/page?pageNo=1&pageSize=50&userIds=110');
  assert.ok(held.list.some((c) => c.templateId === 3 && c.takeType === 2 && c.status === 1));
  assert.match(await admin.refused('POST', '/promotion/coupon/send', { templateId: 1, userIds: [110] }), /不能由商家发放/);
  assert.match(await admin.refused('POST', '/promotion/coupon/send', { templateId: 3, userIds: [99999] }), /不存在/);
});

test('a used coupon cannot be recalled; an unused one can', async () => {
  const all = await admin.data<Page<Coupon>>('GET', '/promotion/coupon/page?pageNo=1&pageSize=100');
  const used = all.list.find((c) => c.status === 2)!;
  const unused = all.list.find((c) => c.status === 1)!;
  assert.match(await admin.refused('DELETE', `/promotion/coupon/delete?id=${used.id}`), /已使用/);
  assert.equal(await admin.data('DELETE', `/promotion/coupon/delete?id=${unused.id}`), true);
});

test('reward tiers keep whole fen and coupon counts of at least 1; close only a running activity', async () => {
  const activity = {
    name: '测试满减', startTime: 1_790_000_000_000, endTime: 1_790_600_000_000, conditionType: 10, productScope: 1, productScopeValues: [],
    rules: [{ limit: 9950, discountPrice: 500, freeDelivery: false, point: 0, giveCouponTemplateCounts: { 3: 1 } }],
  };
  const id = await admin.data<number>('POST', '/promotion/reward-activity/create', activity);
  assert.match(await admin.refused('PUT', '/promotion/reward-activity/update', { ...activity, id, rules: [{ ...activity.rules[0], limit: 99.5 }] }), /整数/);
  assert.match(await admin.refused('PUT', '/promotion/reward-activity/update', {
    ...activity, id, rules: [{ ...activity.rules[0], giveCouponTemplateCounts: { 3: 0 } }],
  }), /大于 0/);
  assert.equal(await admin.data('PUT', `/promotion/reward-activity/close?id=${id}`), true);
  assert.match(await admin.refused('PUT', `/promotion/reward-activity/close?id=${id}`), /已关闭/);
});
