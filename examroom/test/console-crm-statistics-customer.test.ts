import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { ServerClient, startRoom } from './helpers.js';

type Row = Record<string, unknown>;

let room: ExamRoom;
let admin: ServerClient;
before(async () => {
  room = await startRoom();
  admin = new ServerClient(room.server.url);
  await admin.login('admin', 'admin123');
});
after(() => room.stop());

// Monday 7 to Sunday 13 December 2026: each weekday of the sample week once.
const WEEK = { from: '2026-12-07 00:00:00', to: '2026-12-13 23:59:59' };
const query = (extra: Row = {}, range = WEEK) =>
  new URLSearchParams({ 'times[0]': range.from, 'times[1]': range.to, interval: '1', ...Object.fromEntries(Object.entries(extra).map(([k, v]) => [k, String(v)])) });
const get = (path: string, extra?: Row, range?: typeof WEEK) => admin.data<Row[]>('GET', `/crm/statistics-customer/${path}?${query(extra, range).toString()}`);
const field = (rows: Row[], name: string) => rows.map((row) => row[name]);

test('figures by date list every day of the range, Wednesday without new customers but with a deal', async () => {
  const rows = await get('get-customer-summary-by-date');
  assert.deepEqual(field(rows, 'time'), ['2026-12-07', '2026-12-08', '2026-12-09', '2026-12-10', '2026-12-11', '2026-12-12', '2026-12-13']);
  const wednesday = rows[2]!;
  assert.deepEqual([wednesday.customerCreateCount, wednesday.customerDealCount], [0, 1]);
  const byUser = await get('get-customer-summary-by-user');
  const total = (list: Row[], name: string) => list.reduce((sum, row) => sum + Number(row[name]), 0);
  assert.equal(total(rows, 'customerCreateCount'), total(byUser, 'customerCreateCount'));
});

test('weeks group by their Monday and a longer range counts its days again', async () => {
  const twoWeeks = { from: '2026-12-07 00:00:00', to: '2026-12-20 23:59:59' };
  const oneWeek = await get('get-follow-up-summary-by-date', { interval: 2 });
  const weeks = await get('get-follow-up-summary-by-date', { interval: 2 }, twoWeeks);
  assert.deepEqual(field(weeks, 'time'), ['2026-12-07', '2026-12-14']);
  assert.deepEqual(weeks[1], { ...oneWeek[0], time: '2026-12-14' });
  assert.deepEqual(field(await get('get-pool-summary-by-date', { interval: 3 }, twoWeeks), 'time'), ['2026-12']);
});

test('the department and the person narrow the rows; amounts carry no float dust', async () => {
  const dept = await get('get-customer-summary-by-user', { deptId: 103 });
  assert.deepEqual(field(dept, 'ownerUserName'), ['陈老师', '王芳', '刘洋']);
  const teacher = dept.find((row) => row.ownerUserId === 2)!;
  assert.deepEqual([teacher.contractPrice, teacher.receivablePrice], [3500.1, 1100.2]);
  // 刘洋 signs nothing: a person without contract amount.
  assert.deepEqual(await get('get-customer-summary-by-user', { userId: 9 }), [
    { ownerUserId: 9, ownerUserName: '刘洋', customerCreateCount: 3, customerDealCount: 0, contractPrice: 0, receivablePrice: 0 },
  ]);
  const contracts = await get('get-contract-summary', { userId: 2 });
  assert.deepEqual(field(contracts, 'contractName'), ['机房升级合同', '网络实训室合同']);
  assert.deepEqual(field(contracts, 'creatorUserName'), ['陈老师', '系统管理员']);
  const wangfang = await get('get-contract-summary', { userId: 8 });
  assert.deepEqual([field(wangfang, 'ownerUserName'), field(wangfang, 'creatorUserName')], [['王芳'], ['王芳']]);
});

test('deal cycles by area and product keep the autonomous region and the product without name', async () => {
  const areas = await get('get-customer-deal-cycle-by-area');
  assert.ok(areas.some((row) => row.areaName === '广西壮族自治区'));
  const guangdong = areas.find((row) => row.areaName === '广东省')!;
  assert.deepEqual([guangdong.customerDealCount, guangdong.customerDealCycle], [2, 10]);
  const products = await get('get-customer-deal-cycle-by-product');
  assert.deepEqual(products.find((row) => row.productName === null), { productName: null, customerDealCycle: 45, customerDealCount: 1 });
  const types = await get('get-follow-up-summary-by-type');
  assert.deepEqual(field(types, 'followUpType'), [1, 2, 3, 4, 6]);
});

test('a query without a range or with its ends swapped is refused', async () => {
  assert.match(await admin.refused('GET', '/crm/statistics-customer/get-customer-summary-by-date?interval=2'), /times\[0\]/);
  const swapped = new URLSearchParams({ 'times[0]': WEEK.to, 'times[1]': WEEK.from });
  assert.match(await admin.refused('GET', `/crm/statistics-customer/get-customer-summary-by-date?${swapped.toString()}`), /开始不能晚于结束/);
});
