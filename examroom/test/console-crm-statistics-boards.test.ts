import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { ServerClient, startRoom } from './helpers.js';

type Row = Record<string, unknown>;

let room: ExamRoom;
let admin: ServerClient;
let teacher: ServerClient;
before(async () => {
  room = await startRoom();
  admin = new ServerClient(room.server.url);
  await admin.login('admin', 'admin123');
  teacher = new ServerClient(room.server.url);
  await teacher.login('teacher', 'teacher123');
});
after(() => room.stop());

const DAY = 86_400_000;
const two = (n: number) => String(n).padStart(2, '0');
const text = (ms: number) => {
  const d = new Date(ms);
  return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())} ${two(d.getHours())}:${two(d.getMinutes())}:${two(d.getSeconds())}`;
};
const params = (from: string, to: string, extra: Row = {}) =>
  new URLSearchParams({ 'times[0]': from, 'times[1]': to, ...Object.fromEntries(Object.entries(extra).map(([k, v]) => [k, String(v)])) }).toString();
const get = <T = Row[]>(client: ServerClient, path: string, from: string, to: string, extra?: Row) => client.data<T>('GET', `/crm/${path}?${params(from, to, extra)}`);

test('the funnel summary leaves the won count out; by-date figures follow the asked groups, one without new opportunities', async () => {
  const from = '2026-12-07 00:00:00';
  const to = '2026-12-20 23:59:59';
  assert.deepEqual(await get<Row>(teacher, 'statistics-funnel/get-funnel-summary', from, to), { customerCount: 46, businessCount: 18 });
  const days = await get(teacher, 'statistics-funnel/get-business-summary-by-date', from, to, { interval: 1 });
  assert.equal(days.length, 14);
  assert.equal(days[0]!.time, '2026-12-07');
  assert.ok(days.some((row) => row.businessCreateCount === 0));
  const weeks = await get(teacher, 'statistics-funnel/get-business-inversion-rate-summary-by-date', from, to, { interval: 2 });
  assert.deepEqual(weeks.map((row) => row.time), ['2026-12-07', '2026-12-14']);
  const ends = await get(teacher, 'statistics-funnel/get-business-summary-by-end-status', from, to);
  assert.deepEqual(ends.map((row) => row.endStatus), [1, 2, 3]);
});

test('the period\'s opportunities are paged, newest first, and narrowed to the department', async () => {
  const now = Date.now();
  const from = text(now - 30 * DAY);
  const to = text(now + DAY);
  const all = await get<{ list: Row[]; total: number }>(admin, 'statistics-funnel/get-business-page-by-date', from, to, { pageNo: 1, pageSize: 100 });
  assert.ok(all.total >= 10);
  const times = all.list.map((row) => Number(row.createTime));
  assert.deepEqual(times, [...times].sort((a, b) => b - a));
  assert.ok(all.list.every((row) => typeof row.customerName === 'string' && typeof row.ownerUserName === 'string'));
  const second = await get<{ list: Row[]; total: number }>(admin, 'statistics-funnel/get-business-page-by-date', from, to, { pageNo: 2, pageSize: 3 });
  assert.deepEqual(second.list.map((row) => row.id), all.list.slice(3, 6).map((row) => row.id));
  const dept = await get<{ list: Row[]; total: number }>(admin, 'statistics-funnel/get-business-page-by-date', from, to, { pageNo: 1, pageSize: 100, deptId: 103 });
  assert.ok(dept.total > 0 && dept.total < all.total);
  assert.ok(dept.list.every((row) => row.ownerUserDeptName === '计算机应用教研室'));
  const none = await get<{ list: Row[]; total: number }>(admin, 'statistics-funnel/get-business-page-by-date', text(now + 2 * DAY), text(now + 3 * DAY), { pageNo: 1, pageSize: 10 });
  assert.deepEqual(none, { list: [], total: 0 });
});

test('performance lists the twelve months of the asked year, a month with nothing the month before among them', async () => {
  for (const path of ['get-contract-count-performance', 'get-contract-price-performance', 'get-receivable-price-performance']) {
    const rows = await get(teacher, `statistics-performance/${path}`, '2025-01-01 00:00:00', '2025-12-31 23:59:59');
    assert.deepEqual(rows.map((row) => row.time), Array.from({ length: 12 }, (_, i) => `2025-${two(i + 1)}`));
    assert.ok(rows.some((row) => row.lastMonthCount === 0 && Number(row.currentMonthCount) > 0), path);
  }
});

test('the portrait keeps the area names as written, an autonomous region among them', async () => {
  const areas = await get(teacher, 'statistics-portrait/get-customer-area-summary', '2026-12-07 00:00:00', '2026-12-13 23:59:59');
  assert.ok(areas.some((row) => row.areaName === '广西壮族自治区'));
  for (const [path, key] of [['get-customer-industry-summary', 'industryId'], ['get-customer-level-summary', 'level'], ['get-customer-source-summary', 'source']]) {
    const rows = await get(teacher, `statistics-portrait/${path!}`, '2026-12-07 00:00:00', '2026-12-13 23:59:59');
    assert.ok(rows.length > 0 && rows.every((row) => typeof row[key!] === 'number'), path);
  }
});

test('rankings list the department\'s people, highest first, with their names and departments', async () => {
  const everyone = await get(admin, 'statistics-rank/get-contract-price-rank', '2026-12-07 00:00:00', '2026-12-13 23:59:59');
  assert.equal(everyone[0]!.nickname, '系统管理员');
  const counts = everyone.map((row) => Number(row.count));
  assert.deepEqual(counts, [...counts].sort((a, b) => b - a));
  const dept = await get(teacher, 'statistics-rank/get-contract-price-rank', '2026-12-07 00:00:00', '2026-12-13 23:59:59', { deptId: 103 });
  assert.deepEqual(dept.map((row) => row.nickname), ['刘洋', '陈老师', '王芳', '吴霞']);
  assert.ok(dept.every((row) => row.deptName === '计算机应用教研室'));
});

test('the boards need their rights and a valid period', async () => {
  const viewer = new ServerClient(room.server.url);
  await viewer.login('viewer', 'viewer123');
  assert.match(await viewer.refused('GET', `/crm/statistics-rank/get-follow-count-rank?${params('2026-12-07 00:00:00', '2026-12-13 23:59:59')}`), /crm:statistics-rank:query/);
  assert.match(await teacher.refused('GET', '/crm/statistics-portrait/get-customer-level-summary'), /times\[0\]/);
});
