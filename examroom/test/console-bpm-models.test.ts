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

const listed = async (name: string) => (await admin.data<Json[]>('GET', '/bpm/model/list')).find((m) => m.name === name)!;

test('a model keeps the whole wizard record; the list names who may start it and has no deployment until deployed', async () => {
  const record = {
    key: 'room_trip', name: '出差申请', category: 'oa', icon: '', description: '', type: 20, formType: 20, formId: '',
    formCustomCreatePath: '/bpm/oa/trip/create', formCustomViewPath: 'bpm/oa/trip/detail.vue', visible: true,
    startUserIds: [2, 3], startDeptIds: [], managerUserIds: [1, 2], allowCancelRunningProcess: false,
    processIdRule: { enable: true, prefix: 'CC', infix: 'DAY', postfix: '', length: 6 }, autoApprovalType: 1,
    titleSetting: { enable: true, title: '{PROCESS_START_USER_ID}的出差' }, summarySetting: { enable: false, summary: [] },
    processBeforeTriggerSetting: { url: 'http://oa.xinghe.edu.cn/notify', header: [], body: [], response: [] },
    processAfterTriggerSetting: null, taskBeforeTriggerSetting: null, taskAfterTriggerSetting: null,
    bpmnXml: null, simpleModel: { id: 'StartUserNode', type: 10, name: '发起人', childNode: { id: 'EndEvent', type: 1, name: '结束' } },
  };
  const id = await admin.data<number>('POST', '/bpm/model/create', record);
  const stored = await admin.data<Json>('GET', `/bpm/model/get?id=${id}`);
  for (const field of ['processIdRule', 'titleSetting', 'processBeforeTriggerSetting', 'simpleModel', 'startUserIds', 'managerUserIds'] as const) {
    assert.deepEqual(stored[field], record[field], field);
  }
  const model = await listed('出差申请');
  assert.deepEqual(model.startUsers, [{ id: 2, nickname: '陈老师' }, { id: 3, nickname: '只读用户' }]);
  assert.deepEqual(model.startDepts, []);
  assert.equal(model.categoryName, '办公审批');
  assert.equal('processDefinition' in model, false);

  await admin.data('POST', `/bpm/model/deploy?id=${id}`);
  await admin.data('POST', `/bpm/model/deploy?id=${id}`);
  const deployed = (await listed('出差申请')).processDefinition as Json;
  assert.deepEqual([deployed.version, deployed.suspensionState], [2, 1]);
});
