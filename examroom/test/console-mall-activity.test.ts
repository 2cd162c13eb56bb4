import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { ServerClient, startRoom } from './helpers.js';

type Page<T> = { list: T[]; total: number };
type Activity = { id: number; name: string; status: number; spuName: string; stock: number; totalStock: number };
type GroupRecord = { id: number; headId: number };

let room: ExamRoom;
let admin: ServerClient;
before(async () => {
  room = await startRoom();
  admin = new ServerClient(room.server.url);
  await admin.login('admin', 'admin123');
});
after(() => room.stop());

const PERIOD = { startTime: 1_790_000_000_000, endTime: 1_790_600_000_000 };
// Product 1 (four SKUs, ids 1–4) and product 4 (one SKU, id 10).
const seckill = (products: unknown) => ({
  name: '测试秒杀', ...PERIOD, configIds: [1], totalLimitCount: 1, singleLimitCount: 1, sort: 0, spuId: 1, products,
});

test('a flash sale keeps whole fen over its product\'s own SKUs, each once, and derives its stock and product figures', async () => {
  const id = await admin.data<number>('POST', '/promotion/seckill-activity/create', seckill([
    { skuId: 2, stock: 5, seckillPrice: 999 },
    { skuId: 4, stock: 3, seckillPrice: 423920 },
  ]));
  const saved = await admin.data<Activity>('GET', `/promotion/seckill-activity/get?id=${id}`);
  assert.deepEqual([saved.status, saved.stock, saved.totalStock, saved.spuName], [0, 8, 8, '联想 ThinkPad E14 编程笔记本']);
  assert.match(await admin.refused('POST', '/promotion/seckill-activity/create', seckill([{ skuId: 2, stock: 5, seckillPrice: 9.99 }])), /秒杀价格必须是整数/);
  assert.match(await admin.refused('POST', '/promotion/seckill-activity/create', seckill([{ skuId: 10, stock: 5, seckillPrice: 999 }])), /没有规格 10/);
  assert.match(await admin.refused('POST', '/promotion/seckill-activity/create', seckill([
    { skuId: 2, stock: 5, seckillPrice: 999 }, { skuId: 2, stock: 1, seckillPrice: 999 },
  ])), /重复/);
  assert.match(await admin.refused('POST', '/promotion/seckill-activity/create', seckill([])), /活动商品不能为空/);
});

test('a bargain keeps its one SKU in the record and refuses products and fractional fen', async () => {
  const bargain = {
    name: '测试砍价', ...PERIOD, helpMaxCount: 2, bargainCount: 2, totalLimitCount: 1, singleLimitCount: 1, randomMinPrice: 10, randomMaxPrice: 100,
    spuId: 4, skuId: 10, bargainFirstPrice: 5980, bargainMinPrice: 1000, stock: 5,
  };
  const id = await admin.data<number>('POST', '/promotion/bargain-activity/create', bargain);
  assert.equal((await admin.data<Activity>('GET', `/promotion/bargain-activity/get?id=${id}`)).totalStock, 5);
  assert.match(await admin.refused('POST', '/promotion/bargain-activity/create', { ...bargain, products: [] }), /不接受 products/);
  assert.match(await admin.refused('POST', '/promotion/bargain-activity/create', { ...bargain, bargainMinPrice: 99.9 }), /整数/);
  assert.match(await admin.refused('POST', '/promotion/bargain-activity/create', { ...bargain, skuId: 1 }), /没有规格 1/);
});

test('a running activity is closed before it can be deleted; closing twice is refused', async () => {
  const running = (await admin.data<Page<Activity>>('GET', '/promotion/bargain-activity/page?pageNo=1&pageSize=10&status=0')).list[0]!;
  assert.match(await admin.refused('DELETE', `/promotion/bargain-activity/delete?id=${running.id}`), /未关闭/);
  assert.equal(await admin.data('PUT', `/promotion/bargain-activity/close?id=${running.id}`), true);
  assert.match(await admin.refused('PUT', `/promotion/bargain-activity/close?id=${running.id}`), /已关闭/);
  assert.equal(await admin.data('DELETE', `/promotion/bargain-activity/delete?id=${running.id}`), true);
});

test('pickers read activities by ids in the order asked, unknown ids left out', async () => {
  const listed = await admin.data<Activity[]>('GET', '/promotion/point-activity/list-by-ids?ids=3,999,1');
  assert.deepEqual(listed.map((a) => a.id), [3, 1]);
});

test('a group lists its leader and members; time slots take times of day with the start first', async () => {
  const all = await admin.data<Page<GroupRecord>>('GET', '/promotion/combination-record/page?pageNo=1&pageSize=50');
  const member = all.list.find((r) => r.headId !== 0)!;
  const group = await admin.data<Page<GroupRecord>>('GET', `/promotion/combination-record/page?pageNo=1&pageSize=50&headId=${member.headId}`);
  assert.ok(group.list.some((r) => r.id === member.headId && r.headId === 0));
  assert.ok(group.list.every((r) => r.id === member.headId || r.headId === member.headId));
  const slot = { name: '测试时段', startTime: '07:00:00', endTime: '07:59:59', sliderPicUrls: [], status: 0 };
  assert.equal(typeof await admin.data('POST', '/promotion/seckill-config/create', slot), 'number');
  assert.match(await admin.refused('POST', '/promotion/seckill-config/create', { ...slot, startTime: '7点' }), /HH:mm:ss/);
  assert.match(await admin.refused('POST', '/promotion/seckill-config/create', { ...slot, startTime: '08:00:00' }), /早于/);
});
