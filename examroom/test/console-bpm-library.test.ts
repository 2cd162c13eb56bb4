import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { ServerClient, startRoom } from './helpers.js';

type Json = Record<string, unknown>;

let room: ExamRoom;
let admin: ServerClient;
before(async () => {
  room = await startRoom();
  admin = new ServerClient(room.server.url);
  await admin.login('admin', 'admin123');
});
after(() => room.stop());

test('categories take the order of update-sort-batch; an unknown id changes nothing', async () => {
  const before = await admin.data<Json[]>('GET', '/bpm/category/simple-list');
  const reversed = before.map((c) => c.id).reverse();
  const { envelope } = await admin.call('PUT', `/bpm/category/update-sort-batch?ids=${reversed.join(',')},999`);
  assert.equal(envelope.code, 404);
  assert.deepEqual((await admin.data<Json[]>('GET', '/bpm/category/simple-list')).map((c) => c.id), before.map((c) => c.id));
  assert.equal(await admin.data('PUT', `/bpm/category/update-sort-batch?ids=${reversed.join(',')}`), true);
  assert.deepEqual((await admin.data<Json[]>('GET', '/bpm/category/simple-list')).map((c) => c.id), reversed);
});

test('the model list filters by name and names each model\'s category and form', async () => {
  const models = await admin.data<Json[]>('GET', `/bpm/model/list?name=${encodeURIComponent('教职工')}`);
  assert.deepEqual(models.map((m) => [m.name, m.type, m.categoryName, m.formName]), [['教职工请假', 20, '办公审批', '教职工请假单']]);
  const all = await admin.data<Json[]>('GET', '/bpm/model/list');
  const bpmn = all.find((m) => m.type === 10)!;
  assert.match(String(bpmn.bpmnXml), /<bpmn2:process id="leave_approval"/);
  assert.equal((all.find((m) => m.type === 20)!.simpleModel as Json).type, 10);
  assert.equal((await admin.data<Json>('GET', `/bpm/model/get?id=${String(bpmn.id)}`)).key, bpmn.key);
});

test('stored forms keep each rule as its own JSON text, in order', async () => {
  const forms = await admin.data<{ list: Json[] }>('GET', `/bpm/form/page?pageNo=1&pageSize=10&name=${encodeURIComponent('请假')}`);
  const leave = await admin.data<{ fields: string[]; conf: string }>('GET', `/bpm/form/get?id=${String(forms.list[0]!.id)}`);
  const rules = leave.fields.map((f) => JSON.parse(f) as Json);
  assert.deepEqual(rules.filter((r) => r.type === 'UserSelect').map((r) => r.$required), [true, false]);
  assert.equal((JSON.parse(leave.conf) as { form: Json }).form.labelWidth, '100px');
});
