import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import ExcelJS from 'exceljs';
import type { ExamRoom } from '../src/index.js';
import { ServerClient, startRoom } from './helpers.js';

type Device = Record<string, unknown> & { id: number; state: number; nickname: string; groupIds: number[]; config: string; deviceKey: string };

let room: ExamRoom;
let admin: ServerClient;
before(async () => {
  room = await startRoom();
  admin = new ServerClient(room.server.url);
  await admin.login('admin', 'admin123');
});
after(() => room.stop());

test('publishing goes by query parameters; a published product is not deleted', async () => {
  const id = await admin.data<number>('POST', '/iot/product/create', { name: '测试产品', productKey: 'AbCdEfGh12345678', categoryId: 1, deviceType: 0, netType: 0 });
  await admin.data('PUT', `/iot/product/update-status?id=${id}&status=1`);
  assert.equal((await admin.data<{ status: number; categoryName: string }>('GET', `/iot/product/get?id=${id}`)).status, 1);
  assert.equal((await admin.data<{ categoryName: string }>('GET', `/iot/product/get?id=${id}`)).categoryName, '环境监测');
  const { envelope } = await admin.call('DELETE', `/iot/product/delete?id=${id}`);
  assert.match(envelope.msg, /已发布/);
  await admin.data('PUT', `/iot/product/update-status?id=${id}&status=0`);
  await admin.data('DELETE', `/iot/product/delete?id=${id}`);
});

test('an update holding only id and config changes nothing else; update-group files devices; count by product', async () => {
  const before = await admin.data<Device>('GET', '/iot/device/get?id=1');
  await admin.data('PUT', '/iot/device/update', { id: 1, config: '{"a":1}' });
  const after = await admin.data<Device>('GET', '/iot/device/get?id=1');
  assert.deepEqual({ ...after, config: before.config }, before);
  assert.equal(after.config, '{"a":1}');

  await admin.data('PUT', '/iot/device/update-group', { ids: [1, 2], groupIds: [7, 8] });
  assert.deepEqual((await admin.data<Device>('GET', '/iot/device/get?id=2')).groupIds, [7, 8]);
  const grouped = await admin.data<{ list: Device[] }>('GET', '/iot/device/page?pageNo=1&pageSize=50&groupId=8');
  assert.deepEqual(grouped.list.map((d) => d.id).sort(), [1, 2]);
  const total = (await admin.data<{ total: number }>('GET', '/iot/device/page?pageNo=1&pageSize=1&productId=1')).total;
  assert.equal(await admin.data<number>('GET', '/iot/device/count?productId=1'), total);
});

test('a state report changes the state; a property report feeds the latest values and the history; both are logged', async () => {
  const device = await admin.data<Device>('GET', '/iot/device/get?id=7');
  await admin.data('POST', '/iot/device/upstream', { id: 7, type: 'state', identifier: 'report', data: 1 });
  assert.equal((await admin.data<Device>('GET', '/iot/device/get?id=7')).state, 1);
  await admin.data('POST', '/iot/device/upstream', { id: 7, type: 'property', identifier: 'report', data: { humidity: '57' } });
  const latest = await admin.data<Array<{ property: { identifier: string }; value: unknown }>>('GET', '/iot/device/property/latest?deviceId=7');
  assert.equal(latest.find((p) => p.property.identifier === 'humidity')?.value, '57');
  const history = await admin.data<{ list: Array<{ value: unknown }> }>('GET', '/iot/device/property/history-page?pageNo=1&pageSize=10&deviceId=7&identifier=humidity');
  assert.equal(history.list[0]?.value, '57');
  const logs = await admin.data<{ list: Array<{ type: string }> }>('GET', `/iot/device/log/page?pageNo=1&pageSize=2&deviceKey=${device.deviceKey}`);
  assert.deepEqual(logs.list.map((l) => l.type), ['property', 'state']);
});

test('the import reports created, updated and refused names', async () => {
  const book = new ExcelJS.Workbook();
  const sheet = book.addWorksheet('设备导入');
  sheet.addRow(['DeviceName', '备注名称', 'ProductKey', '设备序列号']);
  sheet.addRow(['import_new_01', '导入设备', 'hT7kQ2mZ9xLp4sVb', 'SN-1']);
  sheet.addRow(['ht7k_dev_01', '改名', 'hT7kQ2mZ9xLp4sVb', '']);
  sheet.addRow(['<b>bad</b>', '', 'NoSuchKey', '']);
  const form = new FormData();
  form.append('file', new Blob([await book.xlsx.writeBuffer()]), 'devices.xlsx');
  const response = await fetch(`${room.server.url}/admin-api/iot/device/import?updateSupport=true`, { method: 'POST', headers: admin.headers(), body: form });
  const { data } = (await response.json()) as { data: { createDeviceNames: string[]; updateDeviceNames: string[]; failureDeviceNames: Record<string, string> } };
  assert.deepEqual(data.createDeviceNames, ['import_new_01']);
  assert.deepEqual(data.updateDeviceNames, ['ht7k_dev_01']);
  assert.deepEqual(Object.keys(data.failureDeviceNames), ['<b>bad</b>']);
});

test('the message summary lists only hours with messages, keyed by their time in milliseconds', async () => {
  const now = Date.now();
  const summary = await admin.data<{ upstreamCounts: Array<Record<string, number>>; downstreamCounts: Array<Record<string, number>> }>(
    'GET', `/iot/statistics/get-log-summary?startTime=${now - 7 * 86_400_000}&endTime=${now}`);
  assert.ok(summary.upstreamCounts.length > 0);
  for (const entry of [...summary.upstreamCounts, ...summary.downstreamCounts]) {
    const [time] = Object.keys(entry);
    assert.match(time!, /^\d+$/);
    assert.equal(Number(time) % 3_600_000, 0);
  }
  const counts = await admin.data<{ deviceCount: number; deviceOnlineCount: number; deviceOfflineCount: number; deviceInactiveCount: number }>('GET', '/iot/statistics/get-summary');
  assert.equal(counts.deviceOnlineCount + counts.deviceOfflineCount + counts.deviceInactiveCount, counts.deviceCount);
});
