import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { ServerClient, startRoom } from './helpers.js';

type Order = { id: number; no: string; status: number; deliveryType: number; payPrice: number; adjustPrice: number; logisticsId: number | null; logisticsNo: string; pickUpVerifyCode: string; user: { nickname: string } | null };
type AfterSale = { id: number; status: number; way: number; auditReason: string; orderId: number; orderItemId: number };

let room: ExamRoom;
let admin: ServerClient;
before(async () => {
  room = await startRoom();
  admin = new ServerClient(room.server.url);
  await admin.login('admin', 'admin123');
});
after(() => room.stop());

const orders = async (query: string) => (await admin.data<{ list: Order[]; total: number }>('GET', `/trade/order/page?pageNo=1&pageSize=100&${query}`)).list;
const order = (id: number) => admin.data<Order>('GET', `/trade/order/get-detail?id=${id}`);

test('the order page filters by the combined search keys and by a list of stores', async () => {
  const all = await orders('');
  assert.ok(all.length >= 20 && all.every((o) => o.user?.nickname), 'every order names its buyer');
  const first = all[0]!;
  assert.deepEqual((await orders(`no=${first.no}`)).map((o) => o.id), [first.id]);
  assert.ok((await orders(`userNickname=${encodeURIComponent(first.user!.nickname)}`)).some((o) => o.id === first.id));
  const atStores = await orders('deliveryType=2&pickUpStoreId[0]=1&pickUpStoreId[1]=2');
  assert.ok(atStores.length > 0 && atStores.every((o) => o.deliveryType === 2));
  assert.deepEqual(await orders('pickUpStoreId=-1'), []);
});

test('shipping without logistics stores logistics id 0 and an empty number; a shipped order cannot be shipped again', async () => {
  const waiting = (await orders('status=10&deliveryType=1'))[0]!;
  await admin.data('PUT', '/trade/order/delivery', { id: waiting.id, logisticsId: 0, logisticsNo: 'ignored' });
  const shipped = await order(waiting.id);
  assert.deepEqual([shipped.status, shipped.logisticsId, shipped.logisticsNo], [20, 0, '']);
  assert.match(await admin.refused('PUT', '/trade/order/delivery', { id: waiting.id, logisticsId: 0, logisticsNo: '' }), /待发货/);
});

test('a price adjustment replaces the previous one in the pay price and is refused once paid', async () => {
  const unpaid = (await orders('status=0')).find((o) => o.adjustPrice !== 0)!;
  await admin.data('PUT', '/trade/order/update-price', { id: unpaid.id, adjustPrice: 100 });
  assert.equal((await order(unpaid.id)).payPrice, unpaid.payPrice - unpaid.adjustPrice + 100);
  assert.match(await admin.refused('PUT', '/trade/order/update-price', { id: unpaid.id, adjustPrice: 1.5 }), /整数/);
  const paid = (await orders('status=10'))[0]!;
  assert.match(await admin.refused('PUT', '/trade/order/update-price', { id: paid.id, adjustPrice: 100 }), /已支付/);
});

test('a pick-up code is verified once; other orders are refused', async () => {
  const waiting = (await orders('status=10&deliveryType=2'))[0]!;
  const found = await admin.data<Order | null>('GET', `/trade/order/get-by-pick-up-verify-code?pickUpVerifyCode=${waiting.pickUpVerifyCode}`);
  assert.equal(found?.id, waiting.id);
  assert.equal(await admin.data('GET', '/trade/order/get-by-pick-up-verify-code?pickUpVerifyCode=00000000'), null);
  await admin.data('PUT', `/trade/order/pick-up-by-verify-code?pickUpVerifyCode=${waiting.pickUpVerifyCode}`);
  assert.equal((await order(waiting.id)).status, 30);
  assert.match(await admin.refused('PUT', `/trade/order/pick-up-by-verify-code?pickUpVerifyCode=${waiting.pickUpVerifyCode}`), /待核销/);
  const express = (await orders('status=10&deliveryType=1'))[0]!;
  assert.match(await admin.refused('PUT', `/trade/order/pick-up-by-id?id=${express.id}`), /待核销/);
});

test('after-sale actions follow the status: agree, receive, refund; others refused', async () => {
  const page = async (status: number) => (await admin.data<{ list: AfterSale[] }>('GET', `/trade/after-sale/page?pageNo=1&pageSize=50&status=${status}`)).list;
  const get = (id: number) => admin.data<AfterSale>('GET', `/trade/after-sale/get-detail?id=${id}`);
  const applied = (await page(10)).find((a) => a.way === 10)!;
  assert.match(await admin.refused('PUT', `/trade/after-sale/refund?id=${applied.id}`), /等待退款/);
  assert.match(await admin.refused('PUT', `/trade/after-sale/receive?id=${applied.id}`), /商家待收货/);
  await admin.data('PUT', `/trade/after-sale/agree?id=${applied.id}`);
  assert.equal((await get(applied.id)).status, 40, 'a refund without return waits for the refund');
  await admin.data('PUT', `/trade/after-sale/refund?id=${applied.id}`);
  assert.equal((await get(applied.id)).status, 50);
  assert.match(await admin.refused('PUT', `/trade/after-sale/agree?id=${applied.id}`), /申请售后/);

  const other = (await page(10))[0]!;
  assert.match(await admin.refused('PUT', '/trade/after-sale/disagree', { id: other.id, auditReason: ' ' }), /审批备注不能为空/);
  await admin.data('PUT', '/trade/after-sale/disagree', { id: other.id, auditReason: '已过退货期' });
  assert.deepEqual([(await get(other.id)).status, (await get(other.id)).auditReason], [62, '已过退货期']);

  const returned = (await page(30))[0]!;
  await admin.data('PUT', `/trade/after-sale/refuse?id=${returned.id}`);
  assert.equal((await get(returned.id)).status, 63);
});
