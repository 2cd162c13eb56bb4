import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { ServerClient, startRoom } from './helpers.js';

type Json = Record<string, unknown>;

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

const HOUR = 3_600_000;
const START = Date.UTC(2026, 2, 2, 0);
const leave = (reason: string, hours: number, assignees?: Record<string, number[]>) => ({
  type: 1, reason, startTime: START, endTime: START + hours * HOUR, ...(assignees ? { startUserSelectAssignees: assignees } : {}),
});
const page = async (client: ServerClient, query = '') => client.data<{ total: number; list: Json[] }>('GET', `/bpm/oa/leave/page?pageNo=1&pageSize=10${query}`);

test('a leave starts "oa_leave" with its whole days and its id as business key; its status follows the instance', async () => {
  const id = await admin.data<number>('POST', '/bpm/oa/leave/create', leave('市技能大赛带队', 36, { Activity_oa_leader: [2] }));
  const stored = await admin.data<Json>('GET', `/bpm/oa/leave/get?id=${id}`);
  assert.equal(stored.status, 1);
  assert.equal('userId' in stored, false);
  const instance = await admin.data<Json>('GET', `/bpm/process-instance/get?id=${String(stored.processInstanceId)}`);
  assert.equal(instance.businessKey, String(id));
  assert.deepEqual((instance.formVariables as Json).day, 1);

  await admin.data('DELETE', '/bpm/process-instance/cancel-by-start-user', { id: stored.processInstanceId, reason: '行程取消' });
  assert.equal((await admin.data<Json>('GET', `/bpm/oa/leave/get?id=${id}`)).status, 4);
  assert.deepEqual((await page(admin, '&status=4')).list.map((row) => row.id), [id]);
});

test('a leave whose process refuses to start is not kept', async () => {
  const before = (await page(admin)).total;
  const message = await admin.refused('POST', '/bpm/oa/leave/create', leave('没有选领导', 5));
  assert.match(message, /领导审批/);
  assert.equal((await page(admin)).total, before);
});

test('each user lists their own requests; a request opens for its approver, not for others', async () => {
  // The teacher (2) leads the first request, the read-only user (3) the second.
  const led = await admin.data<number>('POST', '/bpm/oa/leave/create', leave('陈老师审批', 4, { Activity_oa_leader: [2] }));
  const other = await admin.data<number>('POST', '/bpm/oa/leave/create', leave('只读用户审批', 4, { Activity_oa_leader: [3] }));
  assert.equal((await teacher.data<Json>('GET', `/bpm/oa/leave/get?id=${led}`)).reason, '陈老师审批');
  const refusal = await teacher.call('GET', `/bpm/oa/leave/get?id=${other}`);
  assert.equal(refusal.envelope.code, 404);
  assert.deepEqual(
    (await page(admin)).list.filter((row) => row.id === led || row.id === other).map((row) => row.id).sort(),
    [led, other].sort(),
  );
  assert.equal((await page(teacher)).list.some((row) => row.id === led || row.id === other), false);
});
