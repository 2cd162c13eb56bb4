import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { ServerClient, startRoom } from './helpers.js';

type Line = { id?: number; productId: number; contractPrice: number; count: number; totalPrice?: number };
type Contract = {
  id: number; no: string; name: string; customerId: number; auditStatus: number; processInstanceId: number | null;
  totalProductPrice: number; totalPrice: number; totalReceivablePrice: number; products: Line[]; ownerUserId: number;
};
type Page<T> = { list: T[]; total: number };
type Task = { id: number; processInstance: { id: number } };

let room: ExamRoom;
let teacher: ServerClient;
let admin: ServerClient;
before(async () => {
  room = await startRoom();
  teacher = new ServerClient(room.server.url);
  admin = new ServerClient(room.server.url);
  await teacher.login('teacher', 'teacher123');
  await admin.login('admin', 'admin123');
});
after(() => room.stop());

const get = (id: number) => teacher.data<Contract>('GET', `/crm/contract/get?id=${id}`);

async function draft(name: string, products: Line[], discountPercent = 0): Promise<number> {
  return teacher.data<number>('POST', '/crm/contract/create', {
    name, customerId: 1, businessId: 1, orderDate: Date.now(), ownerUserId: 2, signContactId: 1, discountPercent, products,
  });
}

/** The teacher's running task of an instance, as the to-do page lists it. */
async function taskOf(client: ServerClient, instanceId: number): Promise<Task> {
  const todo = await client.data<Page<Task>>('GET', '/bpm/task/todo-page?pageNo=1&pageSize=100');
  const task = todo.list.find((t) => t.processInstance.id === instanceId);
  assert.ok(task, `no task of instance ${instanceId}`);
  return task;
}

test('a new contract is a numbered draft whose totals the room computes to the fen', async () => {
  const id = await draft('学院实训合同', [{ productId: 1, contractPrice: 100, count: 2 }, { productId: 2, contractPrice: 50.5, count: 1 }], 10);
  const contract = await get(id);
  assert.match(contract.no, /^HT\d{8}\d{4}$/);
  assert.deepEqual([contract.auditStatus, contract.totalProductPrice, contract.totalPrice], [0, 250.5, 225.45]);
  assert.deepEqual(contract.products.map((l) => l.totalPrice), [200, 50.5]);
  assert.ok(contract.products.every((l) => typeof l.id === 'number'));
});

test('submitting starts the approval: awaiting at 10, approved at 20, rejected at 30, cancelled at 40; only drafts are submitted', async () => {
  const cases: Array<[string, 'approve' | 'reject' | 'cancel', number]> = [['通过的合同', 'approve', 20], ['驳回的合同', 'reject', 30], ['撤回的合同', 'cancel', 40]];
  for (const [name, decision, status] of cases) {
    const id = await draft(name, [{ productId: 1, contractPrice: 10, count: 1 }]);
    await teacher.data('PUT', `/crm/contract/submit?id=${id}`);
    const submitted = await get(id);
    assert.equal(submitted.auditStatus, 10);
    assert.ok(submitted.processInstanceId);
    const instance = await teacher.data<{ businessKey: string; processDefinition: { key: string; formCustomViewPath: string } }>(
      'GET', `/bpm/process-instance/get?id=${submitted.processInstanceId}`,
    );
    assert.deepEqual([instance.businessKey, instance.processDefinition.key, instance.processDefinition.formCustomViewPath], [String(id), 'crm-contract-audit', 'crm/contract/detail/index.vue']);
    assert.match(await teacher.refused('PUT', `/crm/contract/submit?id=${id}`), /不是未提交状态/);
    if (decision === 'cancel') {
      await teacher.data('DELETE', '/bpm/process-instance/cancel-by-start-user', { id: submitted.processInstanceId, reason: '合同条款需重谈' });
    } else {
      const task = await taskOf(admin, Number(submitted.processInstanceId));
      await admin.data('PUT', `/bpm/task/${decision}`, { id: task.id, reason: '审核意见' });
    }
    assert.equal((await get(id)).auditStatus, status);
    assert.match(await teacher.refused('PUT', `/crm/contract/submit?id=${id}`), /不是未提交状态/);
  }
});

test('a contract under approval or approved is not updated; a draft keeps its lines by their ids', async () => {
  const id = await draft('改动的合同', [{ productId: 1, contractPrice: 10, count: 3 }]);
  const saved = await get(id);
  await teacher.data('PUT', '/crm/contract/update', { ...saved, name: '改过的合同' });
  const updated = await get(id);
  assert.equal(updated.name, '改过的合同');
  assert.deepEqual(updated.products.map((l) => l.id), saved.products.map((l) => l.id));
  await teacher.data('PUT', `/crm/contract/submit?id=${id}`);
  assert.match(await teacher.refused('PUT', '/crm/contract/update', { ...updated, name: '再改' }), /正在审批中，不能修改/);
  const task = await taskOf(teacher, Number((await get(id)).processInstanceId));
  await teacher.data('PUT', '/bpm/task/approve', { id: task.id, reason: '同意' });
  assert.match(await teacher.refused('PUT', '/crm/contract/update', { ...updated, name: '再改' }), /已审核通过，不能修改/);
  assert.equal((await get(id)).name, '改过的合同');
});

test('the samples boot with their approvals run; the counts follow the teacher\'s contracts', async () => {
  const mine = (await teacher.data<Page<Contract>>('GET', '/crm/contract/page?pageNo=1&pageSize=100&sceneType=1')).list;
  const statuses = new Map(mine.map((c) => [c.name, c.auditStatus]));
  assert.equal(statuses.get('钱江学院网络实训室建设合同'), 20);
  assert.equal(statuses.get('新锐网络 Python 培训合同'), 30);
  const waiting = mine.filter((c) => c.auditStatus === 10).length;
  assert.equal(await teacher.data<number>('GET', '/crm/contract/audit-count'), waiting);
  // The approved sample ends in six days, inside the seven reminder days.
  const expiring = (await teacher.data<Page<Contract>>('GET', '/crm/contract/page?pageNo=1&pageSize=100&sceneType=1&expiryType=1')).list;
  assert.deepEqual(expiring.map((c) => c.name), ['钱江学院网络实训室建设合同']);
  assert.equal(await teacher.data<number>('GET', '/crm/contract/remind-count'), 1);
  await admin.data('PUT', '/crm/contract-config/save', { notifyEnabled: false });
  assert.equal(await teacher.data<number>('GET', '/crm/contract/remind-count'), 0);
  const config = await admin.data<{ notifyEnabled: boolean; notifyDays: number | null }>('GET', '/crm/contract-config/get');
  assert.deepEqual([config.notifyEnabled, config.notifyDays], [false, null]);
});

test('what was received sums the approved receivables of the contract only, to the fen; nothing without any', async () => {
  const id = await draft('回款合计的合同', [{ productId: 1, contractPrice: 1000.1, count: 1 }]);
  const [listed] = (await teacher.data<Contract[]>('GET', '/crm/contract/simple-list?customerId=1')).filter((c) => c.id === id);
  assert.equal(listed!.totalReceivablePrice, 0);
  // The receivables live in their own table; without it nothing counts as received.
  const receivables = room.server.state.console.table('/crm/receivable');
  if (!receivables) return;
  const add = (price: number, auditStatus: number, contractId = id) =>
    receivables.patch(receivables.create({ customerId: 1, contractId, price, returnTime: Date.now(), ownerUserId: 2 }), { auditStatus });
  add(300.2, 20);
  add(0.1, 20);
  add(500, 10);
  add(700, 30);
  add(700, 20, id + 1000);
  assert.equal((await get(id)).totalReceivablePrice, 300.3);
});

test('a line without a known product or an agreed price is refused', async () => {
  const cases: Array<[Line, RegExp]> = [
    [{ productId: 999, contractPrice: 1, count: 1 }, /产品不存在/],
    [{ productId: 1, contractPrice: undefined as unknown as number, count: 1 }, /合同价格不能为空/],
    [{ productId: 1, contractPrice: 1, count: 0 }, /产品数量不能为空/],
  ];
  for (const [line, message] of cases) {
    assert.match(await teacher.refused('POST', '/crm/contract/create', { name: 'x', customerId: 1, orderDate: Date.now(), ownerUserId: 2, products: [line] }), message);
  }
  assert.match(await teacher.refused('POST', '/crm/contract/create', { name: 'x', customerId: 1, businessId: 4, orderDate: Date.now(), ownerUserId: 2 }), /商机不属于该客户/);
});

test('the teacher finds the contract pages in the CRM menu', async () => {
  type Menu = { path: string; componentName?: string | null; visible?: boolean; children?: Menu[] };
  const { menus } = await teacher.data<{ menus: Menu[] }>('GET', '/system/auth/get-permission-info');
  const crm = menus.find((m) => m.path === '/crm');
  const pages = new Map((crm?.children ?? []).map((m) => [m.componentName, m]));
  assert.deepEqual(['CrmContract', 'CrmContractDetail', 'CrmContractConfig'].map((name) => [pages.get(name)?.path, pages.get(name)?.visible]), [
    ['contract', true], ['contract/detail/:id', false], ['contract-config', true],
  ]);
  // The settings are the administrator's to change.
  assert.match(await teacher.refused('PUT', '/crm/contract-config/save', { notifyEnabled: true, notifyDays: 3 }), /crm:contract-config:update/);
});
