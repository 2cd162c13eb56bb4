import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { unzipBuffer } from '../src/shared/zip.js';
import { ServerClient, startRoom } from './helpers.js';

let room: ExamRoom;
let admin: ServerClient;
before(async () => {
  room = await startRoom();
  admin = new ServerClient(room.server.url);
  await admin.login('admin', 'admin123');
});
after(() => room.stop());

type Row = Record<string, unknown> & { id: number };
interface Page<T> {
  list: T[];
  total: number;
}

test('parameters: read by key; a new one is custom; a built-in one stays', async () => {
  assert.equal(await admin.data('GET', '/infra/config/get-value-by-key?key=exam.default-duration'), '90');
  assert.equal(await admin.data('GET', '/infra/config/get-value-by-key?key=no.such.key'), null);
  const id = await admin.data<number>('POST', '/infra/config/create', { category: 't', name: '测试', key: 'test.key', value: '1', visible: true, type: 1 });
  assert.equal((await admin.data<Row>('GET', `/infra/config/get?id=${id}`)).type, 2);
  const builtIn = (await admin.data<Page<Row>>('GET', '/infra/config/page?pageNo=1&pageSize=10&type=1')).list[0]!;
  assert.equal((await admin.call('DELETE', `/infra/config/delete?id=${builtIn.id}`)).envelope.code, 400);
  await admin.data('DELETE', `/infra/config/delete?id=${id}`);
});

test('the server data source (id 0) is neither changed nor deleted; another one is', async () => {
  const list = await admin.data<Row[]>('GET', '/infra/data-source-config/list');
  assert.equal(list[0]!.id, 0);
  for (const [method, path, body] of [['PUT', '/infra/data-source-config/update', { ...list[0], name: 'x' }], ['DELETE', '/infra/data-source-config/delete?id=0', undefined]] as const) {
    const { envelope } = await admin.call(method, path, body);
    assert.equal(envelope.code, 400);
    assert.equal(envelope.msg, '系统内置的数据源不允许修改或删除');
  }
  await admin.data('PUT', '/infra/data-source-config/update', { ...list[1], name: '教务库（只读）' });
  assert.equal((await admin.data<Row>('GET', `/infra/data-source-config/get?id=${list[1]!.id}`)).name, '教务库（只读）');
});

test('files: an upload is listed and served at its address; deleting it stops the address', async () => {
  const form = new FormData();
  form.append('file', new Blob(['hello'], { type: 'text/plain' }), '说明.txt');
  const reply = await fetch(`${room.server.url}/admin-api/infra/file/upload`, { method: 'POST', headers: admin.headers(), body: form });
  const url = ((await reply.json()) as { data: string }).data;
  const page = await admin.data<Page<Row>>('GET', '/infra/file/page?pageNo=1&pageSize=10&type=text');
  const row = page.list.find((r) => r.url === url)!;
  assert.deepEqual([row.name, row.size, row.type], ['说明.txt', 5, 'text/plain']);
  assert.equal(await (await fetch(url)).text(), 'hello');
  await admin.data('DELETE', `/infra/file/delete?id=${row.id}`);
  assert.equal((await fetch(url)).status, 404);
});

test('file storage: one master at a time, the master is kept, the test answers a served file', async () => {
  const page = await admin.data<Page<Row>>('GET', '/infra/file-config/page?pageNo=1&pageSize=10');
  const other = page.list.find((r) => r.master !== true)!;
  await admin.data('PUT', `/infra/file-config/update-master?id=${other.id}`);
  const after = await admin.data<Page<Row>>('GET', '/infra/file-config/page?pageNo=1&pageSize=10');
  assert.deepEqual(after.list.filter((r) => r.master === true).map((r) => r.id), [other.id]);
  assert.equal((await admin.call('DELETE', `/infra/file-config/delete?id=${other.id}`)).envelope.code, 400);
  const address = await admin.data<string>('GET', `/infra/file-config/test?id=${other.id}`);
  assert.equal((await fetch(address)).status, 200);
});

test('code generator: import, save (a refused save changes nothing), sync, preview and archive', async () => {
  const tables = await admin.data<Array<{ name: string }>>('GET', '/infra/codegen/db/table/list?dataSourceConfigId=1');
  assert.ok(tables.some((t) => t.name === 'edu_class'));
  assert.ok(!tables.some((t) => t.name === 'edu_student'), 'an imported table is not offered again');
  const [id] = await admin.data<number[]>('POST', '/infra/codegen/create-list', { dataSourceConfigId: 1, tableNames: ['edu_class'] });
  const detail = await admin.data<{ table: Row; columns: Row[] }>('GET', `/infra/codegen/detail?tableId=${id}`);
  assert.equal(detail.table.className, 'Class');
  const grade = detail.columns.find((c) => c.columnName === 'grade')!;

  const refused = await admin.call('PUT', '/infra/codegen/update', {
    table: { ...detail.table, author: '王老师' },
    columns: [{ ...grade, nullable: 'yes' }],
  });
  assert.equal(refused.envelope.code, 400);
  assert.equal((await admin.data<{ table: Row }>('GET', `/infra/codegen/detail?tableId=${id}`)).table.author, detail.table.author);

  await admin.data('PUT', '/infra/codegen/update', { table: { ...detail.table, author: '王老师', className: 'EduClass' }, columns: [{ ...grade, example: '2024' }] });
  await admin.data('PUT', `/infra/codegen/sync-from-db?tableId=${id}`);
  const synced = await admin.data<{ table: Row; columns: Row[] }>('GET', `/infra/codegen/detail?tableId=${id}`);
  assert.equal(synced.table.author, '王老师');
  assert.equal(synced.columns.find((c) => c.columnName === 'grade')!.example, '2024');

  const files = await admin.data<Array<{ filePath: string; code: string }>>('GET', `/infra/codegen/preview?tableId=${id}`);
  assert.ok(files.some((f) => f.filePath.endsWith('/EduClassController.java')));
  const zip = await fetch(`${room.server.url}/admin-api/infra/codegen/download?tableId=${id}`, { headers: admin.headers() });
  assert.match(zip.headers.get('content-disposition') ?? '', /codegen-EduClass\.zip/);
  const entries = await unzipBuffer(Buffer.from(await zip.arrayBuffer()));
  assert.deepEqual(entries.map((e) => e.name), files.map((f) => f.filePath));
  assert.equal(entries[0]!.data.toString('utf8'), files[0]!.code);

  await admin.data('DELETE', `/infra/codegen/delete?tableId=${id}`);
  assert.equal((await admin.call('GET', `/infra/codegen/detail?tableId=${id}`)).envelope.code, 404);
});

test('the monitoring consoles the frames fall back to are HTML pages of the exam server', async () => {
  for (const [path, title] of [['/druid/index.html', 'Druid 监控'], ['/admin/applications', 'Spring Boot Admin'], ['/doc.html', '接口文档']]) {
    const reply = await fetch(`${room.server.url}${path}`);
    assert.match(reply.headers.get('content-type') ?? '', /^text\/html/, path);
    assert.match(await reply.text(), new RegExp(`<h1 data-monitor-page>${title}</h1>`), path);
  }
});
