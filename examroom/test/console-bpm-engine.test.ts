import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
// The room first: the engine's modules are part of its area list.
import { ServerClient, startRoom } from './helpers.js';
import { BPM_ENGINE_AREA, processInstanceStatus, startProcess } from '../src/console/areas/bpmEngine/index.js';
import { COURSE_NODES, LEAVE_NODES, REPAIR_NODES, SAMPLE_SIGNATURE } from '../src/console/areas/bpmEngine/samples.js';

type Json = Record<string, unknown>;
interface Page { list: Json[]; total: number }
interface Node { id: string; name: string; status: number; tasks: Array<{ id: unknown; status: number; reason?: string; assigneeUser?: { id: number } }>; candidateUsers: Array<{ id: number }> }
interface Detail { activityNodes: Node[]; formFieldsPermission: Record<string, string>; todoTask: Json | null; processInstance: Json }

const ADMIN = 1;
const TEACHER = 2;
const VIEWER = 3;
const RUNNING = 1;

let room: ExamRoom;
let admin: ServerClient;
let teacher: ServerClient;
let viewer: ServerClient;
const as = (userId: number) => ({ [ADMIN]: admin, [TEACHER]: teacher, [VIEWER]: viewer })[userId]!;

before(async () => {
  room = await startRoom();
  admin = new ServerClient(room.server.url);
  teacher = new ServerClient(room.server.url);
  viewer = new ServerClient(room.server.url);
  await admin.login('admin', 'admin123');
  await teacher.login('teacher', 'teacher123');
  await viewer.login('viewer', 'viewer123');
});
after(() => room.stop());

async function definitionId(key: string): Promise<number> {
  return (await admin.data<Json>('GET', `/bpm/process-definition/get?key=${key}`)).id as number;
}

async function modelId(key: string): Promise<number> {
  return (await admin.data<Json[]>('GET', '/bpm/model/list')).find((m) => m.key === key)!.id as number;
}

/** The teacher's staff leave with the administrator as department head. */
async function startLeave(days: number, reason = '外出培训'): Promise<number> {
  return teacher.data<number>('POST', '/bpm/process-instance/create', {
    processDefinitionId: await definitionId('teacher_leave'),
    variables: { leaveType: 1, reason, days, deptLeader: ADMIN },
    startUserSelectAssignees: { [LEAVE_NODES.dept]: [ADMIN] },
  });
}

async function detail(client: ServerClient, instanceId: number): Promise<Detail> {
  return client.data<Detail>('GET', `/bpm/process-instance/get-approval-detail?processInstanceId=${instanceId}`);
}

/** The running task `userId` holds in the instance (from their own to-do view). */
async function todo(userId: number, instanceId: number): Promise<number> {
  const task = (await detail(as(userId), instanceId)).todoTask;
  assert.ok(task, `user ${userId} has no running task in instance ${instanceId}`);
  return task.id as number;
}

async function tasks(instanceId: number): Promise<Json[]> {
  return admin.data<Json[]>('GET', `/bpm/task/list-by-process-instance-id?processInstanceId=${instanceId}`);
}

/** Creates a SIMPLE model of the leave form with the administrator as manager and deploys it; answers the definition id. */
async function deployTree(key: string, tree: unknown, more: Json = {}): Promise<number> {
  const form = (await admin.data<Page>('GET', `/bpm/form/page?pageNo=1&pageSize=10&name=${encodeURIComponent('教职工请假单')}`)).list[0]!.id;
  const id = await admin.data<number>('POST', '/bpm/model/create', {
    key, name: key, category: 'oa', type: 20, formType: 10, formId: form, visible: true, description: '',
    startUserIds: [], startDeptIds: [], managerUserIds: [ADMIN], allowCancelRunningProcess: true, autoApprovalType: 0,
    processIdRule: { enable: false, prefix: '', infix: '', postfix: '', length: 5 }, titleSetting: { enable: false, title: '' },
    summarySetting: { enable: false, summary: [] }, simpleModel: tree, bpmnXml: null, ...more,
  });
  await admin.data('POST', `/bpm/model/deploy?id=${id}`);
  return definitionId(key);
}

async function instanceStatus(instanceId: number): Promise<number> {
  return (await admin.data<Json>('GET', `/bpm/process-instance/get?id=${instanceId}`)).status as number;
}

test('boot samples: deployed models and an instance in every status', async () => {
  const page = await admin.data<Page>('GET', '/bpm/process-instance/manager-page?pageNo=1&pageSize=50');
  assert.deepEqual(new Set(page.list.map((i) => i.status)), new Set([1, 2, 3, 4]));
  const teacherTodo = await teacher.data<Page>('GET', '/bpm/task/todo-page?pageNo=1&pageSize=10');
  assert.ok(teacherTodo.list.some((t) => t.name === '教务秘书审核'));
  const oa = await admin.data<Json>('GET', '/bpm/process-definition/get?key=oa_leave');
  assert.deepEqual([oa.formType, oa.formCustomCreatePath, oa.formCustomViewPath], [20, '/bpm/oa/leave/create', 'bpm/oa/leave/detail.vue']);
  const models = await admin.data<Json[]>('GET', '/bpm/model/list');
  assert.ok(['teacher_leave', 'course_change', 'lab_repair', 'oa_leave'].every((key) => models.some((m) => m.key === key)));
  // Making the endpoints again for the same room seeds nothing twice.
  BPM_ENGINE_AREA.routes!(room.server.state);
  assert.equal((await admin.data<Json[]>('GET', '/bpm/model/list')).length, models.length);
  assert.equal((await admin.data<Page>('GET', '/bpm/process-instance/manager-page?pageNo=1&pageSize=50')).total, page.total);
});

test('deploy makes version + 1 active and suspends the earlier one; update-state switches the last version', async () => {
  const id = await modelId('lab_repair');
  const before = await admin.data<Page>('GET', '/bpm/process-definition/page?pageNo=1&pageSize=10&key=lab_repair');
  assert.equal(await admin.data('POST', `/bpm/model/deploy?id=${id}`), true);
  const after = await admin.data<Page>('GET', '/bpm/process-definition/page?pageNo=1&pageSize=10&key=lab_repair');
  assert.equal(after.total, before.total + 1);
  assert.deepEqual(after.list.map((d) => [d.version, d.suspensionState]), [[before.total + 1, 1], ...before.list.map((d) => [d.version, 2])]);
  assert.equal((await admin.data<Json>('GET', '/bpm/process-definition/get?key=lab_repair')).version, before.total + 1);

  await admin.data('PUT', '/bpm/model/update-state', { id, state: 2 });
  const active = await admin.data<Json[]>('GET', '/bpm/process-definition/list?suspensionState=1');
  assert.ok(!active.some((d) => d.key === 'lab_repair'));
  assert.match(await teacher.refused('POST', '/bpm/process-instance/create', { processDefinitionId: after.list[0]!.id, variables: { level: 1 } }), /挂起/);
  await admin.data('PUT', '/bpm/model/update-state', { id, state: 1 });
  assert.ok((await admin.data<Json[]>('GET', '/bpm/process-definition/list?suspensionState=1')).some((d) => d.key === 'lab_repair'));
  // The teacher may deploy, but only the models naming them as manager.
  assert.equal(await teacher.refused('POST', `/bpm/model/deploy?id=${id}`), '你不是流程「机房设备报修」的管理员');
  assert.equal(await teacher.data('POST', `/bpm/model/deploy?id=${await modelId('course_change')}`), true);
  assert.match(await viewer.refused('POST', `/bpm/model/deploy?id=${id}`), /没有该操作权限（需要 bpm:model:deploy）/);
  assert.equal(await admin.refused('PUT', '/bpm/model/update-state', { id: await modelId('leave'), state: 2 }), '流程模型尚未发布');
});

test('the previewed path follows a form value both ways; the starter\'s choices are asked for', async () => {
  const id = await definitionId('teacher_leave');
  const preview = async (days: number) => (await teacher.data<Detail>('GET',
    `/bpm/process-instance/get-approval-detail?processDefinitionId=${id}&activityId=StartUserNode&processVariablesStr=${encodeURIComponent(JSON.stringify({ days }))}`));
  const long = await preview(5);
  assert.deepEqual(long.activityNodes.map((n) => n.name), ['发起人', '部门负责人审批', '系主任审批', '人事处审批', '抄送教务处', '销假办理', '结束']);
  assert.deepEqual((await preview(2)).activityNodes.map((n) => n.name), ['发起人', '部门负责人审批', '人事处审批', '抄送教务处', '销假办理', '结束']);
  assert.deepEqual(long.formFieldsPermission, { leaveType: '2', reason: '2', days: '2', deptLeader: '2', ccUser: '2' });
  // The starter's choice node has nobody yet; the dean is named.
  assert.deepEqual(long.activityNodes.slice(1, 3).map((n) => n.candidateUsers.map((u) => u.id)), [[], [ADMIN]]);
  assert.match(await teacher.refused('GET', `/bpm/process-instance/get-approval-detail?processDefinitionId=${id}&processVariablesStr=%7Bdays`), /JSON/);

  assert.equal(await teacher.refused('POST', '/bpm/process-instance/create', { processDefinitionId: id, variables: { days: 1 } }), '请选择部门负责人审批的候选人');
  assert.equal(await teacher.refused('POST', '/bpm/process-instance/create', {
    processDefinitionId: id, variables: { days: 1 }, startUserSelectAssignees: { [LEAVE_NODES.dept]: [424242] },
  }), '部门负责人审批的候选人不存在（编号 424242）');
  const malformed: Array<[Json, RegExp]> = [
    [{ variables: [1] }, /variables 应为对象/],
    [{ variables: { days: 1 }, startUserSelectAssignees: { [LEAVE_NODES.dept]: '1' } }, /用户编号无效/],
    [{ variables: { days: 1 }, startUserSelectAssignees: [[LEAVE_NODES.dept, [1]]] }, /应为节点编号到用户编号列表的对象/],
  ];
  for (const [body, message] of malformed) assert.match(await teacher.refused('POST', '/bpm/process-instance/create', { processDefinitionId: id, ...body }), message);
});

test('approval moves node by node: approver\'s choice, signature, copy node, transactor, approved', async () => {
  const instance = await startLeave(1);
  const first = await todo(ADMIN, instance);
  assert.match(await admin.refused('PUT', '/bpm/task/approve', { id: first, reason: '同意' }), /下一个节点「人事处审批」的审批人不能为空/);
  const next = await admin.data<Node[]>('GET', `/bpm/process-instance/get-next-approval-nodes?processInstanceId=${instance}&taskId=${first}&processVariablesStr=%7B%7D`);
  assert.deepEqual(next.map((n) => [n.name, n.candidateUsers.length]), [['人事处审批', 0]]);
  assert.match(await admin.refused('PUT', '/bpm/task/approve', { id: first, reason: '', variables: { days: 9 } }), /不能修改表单字段：days/);
  await admin.data('PUT', '/bpm/task/approve', { id: first, reason: '同意', nextAssignees: { [LEAVE_NODES.hr]: [TEACHER] } });

  const hr = await todo(TEACHER, instance);
  const hrView = (await detail(teacher, instance));
  assert.deepEqual([hrView.todoTask!.signEnable, hrView.formFieldsPermission.reason, hrView.formFieldsPermission.ccUser], [true, '2', '3']);
  assert.equal(await teacher.refused('PUT', '/bpm/task/approve', { id: hr, reason: '同意' }), '签名不能为空');
  await teacher.data('PUT', '/bpm/task/approve', { id: hr, reason: '同意', signPicUrl: SAMPLE_SIGNATURE, variables: { reason: '外出培训（已改期）' } });

  // Copied to the office, then the starter closes it as transactor.
  const copies = await admin.data<Page>('GET', `/bpm/process-instance/copy/page?pageNo=1&pageSize=10&processInstanceId=${instance}`);
  assert.deepEqual(copies.list.map((c) => [c.activityName, c.createUser ?? null]), [['抄送教务处', null]]);
  const closing = await detail(teacher, instance);
  assert.deepEqual([(closing.todoTask!.buttonsSetting as Json)['1'], closing.todoTask!.nodeType], [{ displayName: '办理', enable: true }, 13]);
  await teacher.data('PUT', '/bpm/task/approve', { id: closing.todoTask!.id, reason: '已销假' });

  const done = await detail(admin, instance);
  assert.equal(done.processInstance.status, 2);
  assert.equal((done.processInstance.formVariables as Json).reason, '外出培训（已改期）');
  assert.deepEqual(done.activityNodes.map((n) => [n.name, n.status]),
    [['发起人', 2], ['部门负责人审批', 2], ['人事处审批', 2], ['抄送教务处', 2], ['销假办理', 2], ['结束', 2]]);
  assert.equal((await tasks(instance)).find((t) => t.name === '人事处审批')!.signPicUrl, SAMPLE_SIGNATURE);
  const view = await admin.data<Json>('GET', `/bpm/process-instance/get-bpmn-model-view?id=${instance}`);
  assert.ok((view.finishedTaskActivityIds as string[]).includes(LEAVE_NODES.branch));
  assert.deepEqual(view.finishedSequenceFlowActivityIds, [LEAVE_NODES.otherFlow]);
});

test('reject ends the instance, or returns to the node its reject handler names', async () => {
  const repair = await admin.data<number>('POST', '/bpm/process-instance/create', {
    processDefinitionId: await definitionId('lab_repair'), variables: { room: '实训楼 101', level: 2, problem: '空调漏水' },
  });
  await teacher.data('PUT', '/bpm/task/approve', { id: await todo(TEACHER, repair), reason: '需要更换' });
  const asset = await todo(ADMIN, repair);
  // The asset office needs a reason and sends a rejection back to the lab administrator.
  assert.equal(await admin.refused('PUT', '/bpm/task/reject', { id: asset, reason: ' ' }), '审批意见不能为空');
  await admin.data('PUT', '/bpm/task/reject', { id: asset, reason: '请先报价' });
  assert.equal(await instanceStatus(repair), RUNNING);
  assert.equal((await tasks(repair)).find((t) => t.id === asset)!.status, 5);
  const again = await todo(TEACHER, repair);
  const view = await admin.data<Json>('GET', `/bpm/process-instance/get-bpmn-model-view?id=${repair}`);
  assert.deepEqual(view.unfinishedTaskActivityIds, [REPAIR_NODES.admin]);

  await teacher.data('PUT', '/bpm/task/reject', { id: again, reason: '不再维修' });
  assert.equal(await instanceStatus(repair), 3);
  const ended = await detail(admin, repair);
  assert.deepEqual(ended.activityNodes.at(-1)!.tasks.map((t) => [t.reason, t.assigneeUser?.id]), [['不再维修', TEACHER]]);
});

test('transfer, delegate, add sign before and after, and remove sign', async () => {
  const course = await admin.data<number>('POST', '/bpm/process-instance/create', {
    processDefinitionId: await definitionId('course_change'), variables: { course: 'Linux 系统管理', fromDate: '2026-03-02', toDate: '2026-03-03' },
  });
  const task = await todo(TEACHER, course);
  const refusals: Array<[string, string, Json, RegExp]> = [
    ['transfer to oneself', '/bpm/task/transfer', { id: task, reason: '出差', assigneeUserId: TEACHER }, /不能是自己/],
    ['transfer without a reason', '/bpm/task/transfer', { id: task, reason: '', assigneeUserId: ADMIN }, /审批意见不能为空/],
    ['delegate to nobody', '/bpm/task/delegate', { id: task, reason: '出差' }, /接收人不能为空/],
    ['sign of an unknown kind', '/bpm/task/create-sign', { id: task, type: 'middle', reason: 'x', userIds: [ADMIN] }, /before 或 after/],
    ['sign with nobody', '/bpm/task/create-sign', { id: task, type: 'before', reason: 'x', userIds: [] }, /加签处理人不能为空/],
  ];
  for (const [name, path, body, message] of refusals) assert.match(await teacher.refused('PUT', path, body), message, name);

  // Transfer: the administrator holds it now, the teacher is its owner.
  await teacher.data('PUT', '/bpm/task/transfer', { id: task, reason: '本周出差', assigneeUserId: ADMIN });
  assert.equal((await detail(teacher, course)).todoTask, null);
  assert.equal(await todo(ADMIN, course), task);
  // Delegate: the teacher approves on the administrator's behalf and hands it back.
  await admin.data('PUT', '/bpm/task/delegate', { id: task, reason: '请陈老师先看', delegateUserId: TEACHER });
  await teacher.data('PUT', '/bpm/task/approve', { id: task, reason: '课表无冲突' });
  assert.equal(await todo(ADMIN, course), task);

  // Before: the administrator waits for the teacher; removing the sign gives the task back.
  await admin.data('PUT', '/bpm/task/create-sign', { id: task, type: 'before', reason: '请先确认教室', userIds: [TEACHER] });
  const waiting = await detail(admin, course);
  assert.equal(waiting.todoTask!.status, 0);
  const children = waiting.todoTask!.children as Array<{ id: number; assigneeUser: { id: number } }>;
  assert.deepEqual(children.map((c) => c.assigneeUser.id), [TEACHER]);
  assert.match(await admin.refused('PUT', '/bpm/task/approve', { id: task, reason: '同意' }), /已不在审批中/);
  assert.match(await teacher.refused('DELETE', '/bpm/task/delete-sign', { id: children[0]!.id, reason: '不用了' }), /只有加签的人可以减签/);
  await admin.data('DELETE', '/bpm/task/delete-sign', { id: children[0]!.id, reason: '不用了' });
  assert.deepEqual([(await detail(admin, course)).todoTask!.status, (await detail(teacher, course)).todoTask], [1, null]);

  // After: the administrator's approval waits for the teacher's, then the node is done.
  await admin.data('PUT', '/bpm/task/create-sign', { id: task, type: 'after', reason: '同意，请陈老师复核', userIds: [TEACHER] });
  assert.equal((await tasks(course)).find((t) => t.id === task)!.status, 7);
  await teacher.data('PUT', '/bpm/task/approve', { id: await todo(TEACHER, course), reason: '复核无误' });
  assert.equal((await tasks(course)).find((t) => t.id === task)!.status, 2);
  const dean = await detail(admin, course);
  assert.equal(dean.activityNodes.find((n) => n.status === 1)!.id, COURSE_NODES.dean);
  assert.deepEqual((dean.todoTask!.buttonsSetting as Json)['1'], { displayName: '通过', enable: true });
});

test('return to an approved node; the first node has no return targets', async () => {
  const instance = await startLeave(4);
  const first = await todo(ADMIN, instance);
  assert.deepEqual(await admin.data('GET', `/bpm/task/list-by-return?id=${first}`), []);
  await admin.data('PUT', '/bpm/task/approve', { id: first, reason: '同意' });
  const head = await todo(ADMIN, instance);
  assert.deepEqual(await admin.data('GET', `/bpm/task/list-by-return?id=${head}`), [{ taskDefinitionKey: LEAVE_NODES.dept, name: '部门负责人审批' }]);
  assert.match(await admin.refused('PUT', '/bpm/task/return', { id: head, reason: '补充材料', targetTaskDefinitionKey: LEAVE_NODES.hr }), /不是可退回的节点/);
  assert.equal(await admin.refused('PUT', '/bpm/task/return', { id: head, reason: '', targetTaskDefinitionKey: LEAVE_NODES.dept }), '退回理由不能为空');
  await admin.data('PUT', '/bpm/task/return', { id: head, reason: '补充材料', targetTaskDefinitionKey: LEAVE_NODES.dept });
  const nodes = (await detail(admin, instance)).activityNodes;
  assert.deepEqual(nodes.slice(0, 4).map((n) => [n.id, n.status]), [['StartUserNode', 2], [LEAVE_NODES.dept, 2], [LEAVE_NODES.head, 5], [LEAVE_NODES.dept, 1]]);
});

test('copy by an approver reaches the recipient\'s copy list, naming who copied', async () => {
  const course = await admin.data<number>('POST', '/bpm/process-instance/create', {
    processDefinitionId: await definitionId('course_change'), variables: { course: '数据库原理', fromDate: '2026-03-04', toDate: '2026-03-05' },
  });
  const task = await todo(TEACHER, course);
  assert.match(await teacher.refused('PUT', '/bpm/task/copy', { id: task, reason: '', copyUserIds: [] }), /抄送人不能为空/);
  await teacher.data('PUT', '/bpm/task/copy', { id: task, reason: '请知悉', copyUserIds: [ADMIN] });
  const copies = await admin.data<Page>('GET', `/bpm/process-instance/copy/page?pageNo=1&pageSize=10&processInstanceId=${course}`);
  assert.deepEqual(copies.list.map((c) => [c.activityName, (c.createUser as Json).nickname, c.reason]), [['教务秘书审核', '陈老师', '请知悉']]);
  // The copy leaves the task running.
  assert.equal(await todo(TEACHER, course), task);
});

test('cancel by the starter and by an administrator; others are refused', async () => {
  const own = await startLeave(1);
  const cases: Array<[string, ServerClient, string, Json, RegExp]> = [
    ['not the starter', admin, 'cancel-by-start-user', { id: own, reason: '误发' }, /只有流程的发起人可以取消/],
    ['without a reason', teacher, 'cancel-by-start-user', { id: own, reason: '  ' }, /取消原因不能为空/],
    ['as administrator without the right', teacher, 'cancel-by-admin', { id: own, reason: '误发' }, /bpm:process-instance:cancel-all/],
  ];
  for (const [name, client, path, body, message] of cases) assert.match(await client.refused('DELETE', `/bpm/process-instance/${path}`, body), message, name);
  await teacher.data('DELETE', '/bpm/process-instance/cancel-by-start-user', { id: own, reason: '行程变更' });
  assert.equal(await instanceStatus(own), 4);
  assert.match(await teacher.refused('DELETE', '/bpm/process-instance/cancel-by-start-user', { id: own, reason: '再取消' }), /已结束/);

  const other = await startLeave(2);
  await admin.data('DELETE', '/bpm/process-instance/cancel-by-admin', { id: other, reason: '重复提交' });
  const nodes = (await detail(teacher, other)).activityNodes;
  assert.deepEqual([nodes.at(-1)!.status, nodes.at(-1)!.tasks[0]!.reason], [4, '重复提交']);
  assert.equal((await tasks(other)).find((t) => t.name === '部门负责人审批')!.status, 4);
});

test('a task no longer running refuses every operation', async () => {
  const instance = await startLeave(1);
  const task = await todo(ADMIN, instance);
  await admin.data('PUT', '/bpm/task/approve', { id: task, reason: '同意', nextAssignees: { [LEAVE_NODES.hr]: [ADMIN] } });
  const operations: Array<[string, string, Json]> = [
    ['PUT', '/bpm/task/approve', { id: task, reason: '再次同意', nextAssignees: { [LEAVE_NODES.hr]: [ADMIN] } }],
    ['PUT', '/bpm/task/reject', { id: task, reason: '不同意' }],
    ['PUT', '/bpm/task/transfer', { id: task, reason: '转', assigneeUserId: TEACHER }],
    ['PUT', '/bpm/task/delegate', { id: task, reason: '委', delegateUserId: TEACHER }],
    ['PUT', '/bpm/task/create-sign', { id: task, type: 'before', reason: '加', userIds: [TEACHER] }],
    ['PUT', '/bpm/task/return', { id: task, reason: '退', targetTaskDefinitionKey: 'StartUserNode' }],
    ['PUT', '/bpm/task/copy', { id: task, reason: '抄', copyUserIds: [TEACHER] }],
  ];
  for (const [method, path, body] of operations) {
    const { envelope } = await admin.call(method, path, body);
    assert.deepEqual([envelope.code, envelope.msg], [400, '任务「部门负责人审批」已不在审批中，不能再操作'], path);
  }
  // Another user's running task is not theirs to handle.
  assert.match(await teacher.refused('PUT', '/bpm/task/approve', { id: await todo(ADMIN, instance), reason: '同意', signPicUrl: SAMPLE_SIGNATURE }), /审批人不是你/);
});

test('the lists answer per signed-in account', async () => {
  const instance = await startLeave(1, '列表核对');
  const mine = await teacher.data<Page>('GET', '/bpm/process-instance/my-page?pageNo=1&pageSize=100');
  assert.ok(mine.list.every((i) => (i.startUser as Json).id === TEACHER));
  assert.ok(mine.list.some((i) => i.id === instance));
  const running = mine.list.find((i) => i.id === instance)!;
  assert.deepEqual((running.tasks as Json[]).map((t) => [t.name, (t.assigneeUser as Json).nickname]), [['部门负责人审批', '系统管理员']]);
  assert.deepEqual(running.summary, [{ key: '请假类型', value: '事假' }, { key: '请假原因', value: '列表核对' }, { key: '请假天数', value: '1' }]);
  assert.ok(!(await admin.data<Page>('GET', '/bpm/process-instance/my-page?pageNo=1&pageSize=100')).list.some((i) => i.id === instance));

  const adminTodo = await admin.data<Page>('GET', `/bpm/task/todo-page?pageNo=1&pageSize=100&name=${encodeURIComponent('部门负责人')}`);
  assert.ok(adminTodo.list.some((t) => (t.processInstance as Json).id === instance));
  assert.ok(!(await teacher.data<Page>('GET', '/bpm/task/todo-page?pageNo=1&pageSize=100')).list.some((t) => (t.processInstance as Json).id === instance));
  const teacherDone = await teacher.data<Page>('GET', '/bpm/task/done-page?pageNo=1&pageSize=100&status=3');
  assert.ok(teacherDone.list.some((t) => t.reason === '已自行排除，无需报修'));

  const report = await admin.data<Page>('GET', `/bpm/process-instance/manager-page?pageNo=1&pageSize=100&processDefinitionKey=teacher_leave&formFieldsParams=${encodeURIComponent(JSON.stringify({ reason: '列表核对' }))}`);
  assert.deepEqual(report.list.map((i) => i.id), [instance]);
  assert.equal((report.list[0]!.formVariables as Json).days, 1);

  // The viewer holds only the right to their own processes.
  assert.deepEqual(await viewer.data('GET', '/bpm/process-instance/my-page?pageNo=1&pageSize=10'), { list: [], total: 0 });
  for (const path of ['/bpm/task/todo-page', '/bpm/process-instance/manager-page', '/bpm/task/manager-page', '/bpm/process-instance/copy/page']) {
    assert.match(await viewer.refused('GET', `${path}?pageNo=1&pageSize=10`), /没有该操作权限/, path);
  }
  assert.match(await viewer.refused('GET', `/bpm/process-instance/get?id=${instance}`), /没有查看该流程实例的权限/);
});

test('the leave example starts "oa_leave" through the exported function, by key, with its business key', async () => {
  const state = room.server.state;
  const id = startProcess(state, {
    processDefinitionKey: 'oa_leave', startUserId: TEACHER, businessKey: '17', variables: { day: 4 },
    startUserSelectAssignees: { Activity_oa_leader: [ADMIN] },
  });
  const instance = await teacher.data<Json>('GET', `/bpm/process-instance/get?id=${id}`);
  assert.deepEqual([instance.businessKey, (instance.processDefinition as Json).key, processInstanceStatus(state, id)], ['17', 'oa_leave', RUNNING]);
  const nodes = (await detail(teacher, id)).activityNodes.map((n) => n.name);
  assert.deepEqual(nodes, ['发起人', '领导审批', '校长审批', '结束']);
  assert.throws(() => startProcess(state, { processDefinitionKey: 'oa_leave', startUserId: TEACHER, variables: { day: 1 } }), /请选择领导审批的候选人/);
});

test('repeated approvers pass automatically by the model\'s setting: never, once per instance, or on consecutive nodes', async () => {
  const task = (id: string, userId: number) => ({ id, name: id, type: 11, candidateStrategy: 30, candidateParam: String(userId), approveMethod: 4 });
  // A and B by the administrator, C by the teacher, D by the administrator again.
  const tree = {
    id: 'StartUserNode', name: '发起人', type: 10,
    childNode: { ...task('A', ADMIN), childNode: { ...task('B', ADMIN), childNode: { ...task('C', TEACHER), childNode: { ...task('D', ADMIN), childNode: { id: 'EndEvent', name: '结束', type: 1 } } } } },
  };
  const cases: Array<[number, string[], string[]]> = [
    // [autoApprovalType, nodes holding tasks after A is approved, … after C is approved]
    [0, ['A', 'B'], ['A', 'B', 'C', 'D']],
    [1, ['A', 'C'], ['A', 'C']],
    [2, ['A', 'C'], ['A', 'C', 'D']],
  ];
  for (const [type, afterA, afterC] of cases) {
    const definition = await deployTree(`dedupe_${type}`, tree, { autoApprovalType: type });
    const instance = await teacher.data<number>('POST', '/bpm/process-instance/create', { processDefinitionId: definition, variables: {} });
    const handled = async () => (await tasks(instance)).map((t) => t.name);
    await admin.data('PUT', '/bpm/task/approve', { id: await todo(ADMIN, instance), reason: '同意' });
    if (type === 0) await admin.data('PUT', '/bpm/task/approve', { id: await todo(ADMIN, instance), reason: '同意' });
    assert.deepEqual((await handled()).slice(0, afterA.length), afterA, `type ${type} after A`);
    await teacher.data('PUT', '/bpm/task/approve', { id: await todo(TEACHER, instance), reason: '同意' });
    assert.deepEqual(await handled(), afterC, `type ${type} after C`);
    assert.equal(await instanceStatus(instance), type === 1 ? 2 : RUNNING, `type ${type} status`);
  }
});

test('a rejection returned to the starter: the starter submits the corrected form again', async () => {
  const definition = await deployTree('back_to_starter', {
    id: 'StartUserNode', name: '发起人', type: 10,
    fieldsPermission: [{ field: 'days', title: '请假天数', permission: '2' }],
    buttonsSetting: [{ id: 1, displayName: '提交', enable: true }, { id: 2, displayName: '拒绝', enable: false }],
    childNode: {
      id: 'Activity_check', name: '人事核对', type: 11, candidateStrategy: 30, candidateParam: String(ADMIN), approveMethod: 4,
      rejectHandler: { type: 2, returnNodeId: 'StartUserNode' }, childNode: { id: 'EndEvent', name: '结束', type: 1 },
    },
  });
  const instance = await teacher.data<number>('POST', '/bpm/process-instance/create', { processDefinitionId: definition, variables: { days: 1, reason: '体检' } });
  await admin.data('PUT', '/bpm/task/reject', { id: await todo(ADMIN, instance), reason: '天数有误' });
  const back = await detail(teacher, instance);
  assert.deepEqual([back.todoTask!.name, (back.todoTask!.buttonsSetting as Json)['1'], back.formFieldsPermission], ['发起人', { displayName: '提交', enable: true }, { days: '2' }]);
  assert.match(await teacher.refused('PUT', '/bpm/task/approve', { id: back.todoTask!.id, reason: '', variables: { reason: '改' } }), /不能修改表单字段：reason/);
  await teacher.data('PUT', '/bpm/task/approve', { id: back.todoTask!.id, reason: '已改为两天', variables: { days: 2 } });
  const again = await detail(admin, instance);
  assert.deepEqual([(again.processInstance.formVariables as Json).days, again.activityNodes.map((n) => [n.name, n.status])],
    [2, [['发起人', 2], ['人事核对', 5], ['发起人', 2], ['人事核对', 1], ['结束', -1]]]);
});
