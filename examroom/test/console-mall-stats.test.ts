import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { ServerClient, startRoom } from './helpers.js';

type Order = { id: number; userId: number; status: number; deliveryType: number; payStatus: boolean; payTime: number | null; payPrice: number; receiverAreaId: number };

let room: ExamRoom;
let admin: ServerClient;
before(async () => {
  room = await startRoom();
  admin = new ServerClient(room.server.url);
  await admin.login('admin', 'admin123');
});
after(() => room.stop());

const orders = async () => (await admin.data<{ list: Order[] }>('GET', '/trade/order/page?pageNo=1&pageSize=200')).list;
const times = (from: string, to: string) => `times[0]=${encodeURIComponent(from)}&times[1]=${encodeURIComponent(to)}`;
const SAMPLE_MONTHS = times('2026-01-01 00:00:00', '2026-03-31 23:59:59');

test('the trade figures add up the paid orders of the window; the previous window is the reference', async () => {
  const all = await orders();
  const from = new Date(2026, 0, 1).getTime();
  const to = new Date(2026, 2, 31, 23, 59, 59).getTime();
  const paid = all.filter((o) => o.payStatus && o.payTime !== null && o.payTime >= from && o.payTime <= to);
  assert.ok(paid.length > 5, 'the sample orders fall in the first quarter');
  const analyse = await admin.data<{ value: { orderPayPrice: number }; reference: { orderPayPrice: number } }>('GET', `/statistics/trade/analyse?${SAMPLE_MONTHS}`);
  assert.equal(analyse.value.orderPayPrice, paid.reduce((sum, o) => sum + o.payPrice, 0));
  assert.equal(analyse.reference.orderPayPrice, 0);
  const days = await admin.data<Array<{ date: string; orderPayPrice: number }>>('GET', `/statistics/trade/list?${SAMPLE_MONTHS}`);
  assert.equal(days.length, 90);
  assert.equal(days.reduce((sum, day) => sum + day.orderPayPrice, 0), analyse.value.orderPayPrice);
});

test('the counters count express orders to ship and pick-up orders apart', async () => {
  const all = await orders();
  const counts = await admin.data<Record<string, number>>('GET', '/statistics/trade/order-count');
  assert.equal(counts.undelivered, all.filter((o) => o.status === 10 && o.deliveryType === 1).length);
  assert.equal(counts.pickUp, all.filter((o) => o.status === 10 && o.deliveryType === 2).length);
  assert.ok(counts.undelivered! > 0 && counts.pickUp! > 0);
});

test('the member map lists every province with the buyers whose orders went there', async () => {
  const all = await orders();
  const areas = await admin.data<Array<{ areaName: string; orderCreateUserCount: number; orderPayUserCount: number; userCount: number }>>('GET', '/statistics/member/area-statistics-list');
  assert.equal(areas.length, 34);
  const guangdong = areas.find((a) => a.areaName === '广东省')!;
  assert.equal(guangdong.orderCreateUserCount, new Set(all.filter((o) => o.receiverAreaId === 440305).map((o) => o.userId)).size);
  assert.ok(guangdong.orderPayUserCount > 0);
  assert.equal(areas.find((a) => a.areaName === '新疆维吾尔自治区')!.orderCreateUserCount, 0);
  assert.ok(areas.find((a) => a.areaName === '北京市')!.userCount > 0);
});

test('the 30-day trend runs newest first and compares a week with the week before', async () => {
  const week = await admin.data<Array<{ value: { date: string }; reference: { date: string } }>>(
    'GET', `/statistics/trade/order-count-trend?type=7&beginTime=${encodeURIComponent('2026-02-23 00:00:00')}&endTime=${encodeURIComponent('2026-03-01 23:59:59')}`,
  );
  assert.deepEqual(week.map((row) => row.value.date), ['2026-03-01', '2026-02-28', '2026-02-27', '2026-02-26', '2026-02-25', '2026-02-24', '2026-02-23']);
  assert.equal(week[0]!.reference.date, '2026-02-22');
  const year = await admin.data<Array<{ value: { date: string }; reference: { date: string } }>>(
    'GET', `/statistics/trade/order-count-trend?type=365&beginTime=${encodeURIComponent('2026-01-01 00:00:00')}&endTime=${encodeURIComponent('2026-12-31 23:59:59')}`,
  );
  assert.deepEqual([year[0]!.value.date, year.at(-1)!.value.date, year.at(-1)!.reference.date], ['2026-12', '2026-01', '2025-01']);
});

test('the ranking sorts by the named column and refuses a column or range it does not know', async () => {
  for (const order of ['asc', 'desc']) {
    const page = await admin.data<{ list: Array<{ orderPayPrice: number }>; total: number }>(
      'GET', `/statistics/product/rank-page?pageNo=1&pageSize=10&${SAMPLE_MONTHS}&sortingFields[0].field=orderPayPrice&sortingFields[0].order=${order}`,
    );
    const prices = page.list.map((row) => row.orderPayPrice);
    const sorted = [...prices].sort((a, b) => (order === 'asc' ? a - b : b - a));
    assert.deepEqual(prices, sorted);
  }
  const bad = await admin.call('GET', `/statistics/product/rank-page?${SAMPLE_MONTHS}&sortingFields[0].field=name;drop`);
  assert.notEqual(bad.envelope.code, 0);
  const noTimes = await admin.call('GET', '/statistics/trade/analyse');
  assert.notEqual(noTimes.envelope.code, 0);
  assert.match(noTimes.envelope.msg, /times\[0\]/);
});
