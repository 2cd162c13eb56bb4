import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { ServerClient, startRoom } from './helpers.js';

type Sku = { id: number; name: string; price: number; stock: number; properties: Array<{ propertyId: number; propertyName: string; valueId: number; valueName: string }> };
type Spu = { id: number; name: string; status: number; stock: number; price: number; categoryId: number; skus: Sku[] };

let room: ExamRoom;
let admin: ServerClient;
before(async () => {
  room = await startRoom();
  admin = new ServerClient(room.server.url);
  await admin.login('admin', 'admin123');
});
after(() => room.stop());

const page = async (query: string) => (await admin.data<{ list: Spu[]; total: number }>('GET', `/product/spu/page?pageNo=1&pageSize=100&${query}`)).list;
const counts = () => admin.data<Record<string, number>>('GET', '/product/spu/get-count');
const detail = (id: number) => admin.data<Spu>('GET', `/product/spu/get-detail?id=${id}`);

/** A two-SKU laptop as the editor sends it (fen, property ids of 颜色 and 内存). */
async function laptop(price: number): Promise<Record<string, unknown>> {
  const [colour, memory] = await Promise.all([1, 2].map((id) => admin.data<Array<{ id: number }>>('GET', `/product/property/value/simple-list?propertyId=${id}`)));
  const sku = (memoryValue: { id: number }, p: number) => ({
    properties: [{ propertyId: 1, valueId: colour![0]!.id }, { propertyId: 2, valueId: memoryValue.id }],
    price: p, marketPrice: p + 10000, costPrice: p - 10000, barCode: '', picUrl: '', stock: 5, weight: 1.5, volume: 0, firstBrokeragePrice: 0, secondBrokeragePrice: 0,
  });
  return {
    name: '机房教师机', categoryId: 4, brandId: 1, keyword: '教师机', introduction: '', picUrl: '', sliderPicUrls: [], deliveryTypes: [2],
    specType: true, subCommissionType: false, description: '', sort: 0, giveIntegral: 0, virtualSalesCount: 0,
    skus: [sku(memory![0]!, price), sku(memory![1]!, 600000)],
  };
}

test('every list tab holds a sample product and the counts match the tabs', async () => {
  const count = await counts();
  for (const tab of [0, 1, 2, 3, 4]) {
    const rows = await page(`tabType=${tab}`);
    assert.ok(rows.length > 0, `tab ${tab} is empty`);
    assert.equal(count[String(tab)], rows.length, `count of tab ${tab}`);
  }
  assert.ok((await page('tabType=2')).every((spu) => spu.stock === 0));
  assert.ok((await page('tabType=4')).every((spu) => spu.status === -1));
});

test('a top-level category lists the products of its children', async () => {
  const inTop = await page('categoryId=1');
  assert.ok(inTop.length > 0 && inTop.every((spu) => [4, 5, 6].includes(spu.categoryId)));
  assert.ok((await page('categoryId=4')).every((spu) => spu.categoryId === 4));
});

test('a saved product keeps whole fen, names its SKUs and sums them; fractions of a fen are refused', async () => {
  assert.match(await admin.refused('POST', '/product/spu/create', await laptop(12.5)), /整数/);
  const id = await admin.data<number>('POST', '/product/spu/create', await laptop(500000));
  const saved = await detail(id);
  assert.deepEqual(saved.skus.map((s) => [s.name, s.price]), [['机房教师机', 500000], ['机房教师机', 600000]]);
  assert.deepEqual(saved.skus[0]!.properties.map((p) => p.propertyName), ['颜色', '内存']);
  assert.deepEqual([saved.price, saved.stock], [500000, 10]);
  const before = saved.skus.map((s) => s.id);
  await admin.data('PUT', '/product/spu/update', { ...(await laptop(480000)), id });
  const updated = await detail(id);
  assert.deepEqual(updated.skus.map((s) => s.id), before, 'the same variants keep their ids');
  assert.equal(updated.price, 480000);
});

test('express delivery needs a freight template; a pick-up-only product does not', async () => {
  const body = { ...(await laptop(500000)), deliveryTypes: [1] };
  assert.match(await admin.refused('POST', '/product/spu/create', body), /运费模板/);
});

test('status changes move a product between tabs; only a recycled product can be deleted', async () => {
  const onSale = (await page('tabType=0'))[0]!;
  const before = await counts();
  assert.match(await admin.refused('DELETE', `/product/spu/delete?id=${onSale.id}`), /回收站/);
  await admin.data('PUT', '/product/spu/update-status', { id: onSale.id, status: -1 });
  const after = await counts();
  assert.deepEqual([after['0'], after['4']], [before['0']! - 1, before['4']! + 1]);
  await admin.data('DELETE', `/product/spu/delete?id=${onSale.id}`);
  assert.equal((await counts())['4'], before['4']);
});

test('the pickers read products by id, in the order asked, and unknown ids are left out', async () => {
  const rows = await admin.data<Spu[]>('GET', '/product/spu/list?spuIds=3,1,999');
  assert.deepEqual(rows.map((r) => r.id), [3, 1]);
  assert.ok(rows[0]!.skus.length > 0);
  assert.deepEqual(await admin.data('GET', '/product/spu/list?spuIds='), []);
});

test('comments: a virtual comment needs a SKU of its product; visibility and reply are saved', async () => {
  const spu = await detail(1);
  const comment = { spuId: 1, skuId: spu.skus[0]!.id, userAvatar: 'a.png', userNickname: '体验官', content: '好用', descriptionScores: 5, benefitScores: 5, picUrls: [] };
  assert.match(await admin.refused('POST', '/product/comment/create', { ...comment, skuId: 999 }), /不属于/);
  const id = await admin.data<number>('POST', '/product/comment/create', comment);
  await admin.data('PUT', '/product/comment/update-visible', { id, visible: false });
  await admin.data('PUT', '/product/comment/reply', { id, replyContent: '谢谢' });
  const saved = await admin.data<Record<string, unknown>>('GET', `/product/comment/get?id=${id}`);
  assert.deepEqual([saved.visible, saved.replyStatus, saved.replyContent, saved.spuName], [false, true, '谢谢', spu.name]);
  assert.match(await admin.refused('PUT', '/product/comment/reply', { id, replyContent: '  ' }), /不能为空/);
});

test('a property with values cannot be deleted; a new one without values can', async () => {
  assert.match(await admin.refused('DELETE', '/product/property/delete?id=1'), /存在属性值/);
  const id = await admin.data<number>('POST', '/product/property/create', { name: '尺寸', remark: '' });
  await admin.data('DELETE', `/product/property/delete?id=${id}`);
  assert.match(await admin.refused('GET', `/product/property/get?id=${id}`), /不存在/);
});
