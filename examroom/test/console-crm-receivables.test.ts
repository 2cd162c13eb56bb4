import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { remindTypeOf } from '../src/console/areas/crm/receivables.js';
import { ServerClient, startRoom } from './helpers.js';

type Receivable = {
  id: number; no: string; customerId: number; contractId: number; planId: number | null; price: number; auditStatus: number;
  processInstanceId: number | null; contract: { id: number; no: string; totalPrice: number } | null; contractNo: string; customerName: string;
};
type Plan = {
  id: number; period: number; customerId: number; contractId: number; price: number; receivableId: number | null;
  receivable: { price: number } | null; remindTime: number; contractNo: string;
};
type Page<T> = { list: T[]; total: number };
type Task = { id: number; processInstance: { id: number } };

const DAY = 86_400_000;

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

const receivable = (id: number) => teacher.data<Receivable>('GET', `/crm/receivable/get?id=${id}`);
const plan = (id: number) => teacher.data<Plan>('GET', `/crm/receivable-plan/get?id=${id}`);

/** A new plan of the teacher's approved sample contract 2 (customer 2). */
const newPlan = (price: number, days: number, remindDays?: number) =>
  teacher.data<number>('POST', '/crm/receivable-plan/create', {
    customerId: 2, contractId: 2, price, returnTime: Date.now() + days * DAY, remindDays, returnType: 4, ownerUserId: 2,
  });

const newReceivable = (body: Record<string, unknown>) =>
  teacher.data<number>('POST', '/crm/receivable/create', { customerId: 2, contractId: 2, price: 100, returnTime: Date.now(), returnType: 5, ownerUserId: 2, ...body });

async function decide(instanceId: number, decision: 'approve' | 'reject'): Promise<void> {
  const todo = await admin.data<Page<Task>>('GET', '/bpm/task/todo-page?pageNo=1&pageSize=100');
  const task = todo.list.find((t) => t.processInstance.id === instanceId);
  assert.ok(task, `no task of instance ${instanceId}`);
  await admin.data('PUT', `/bpm/task/${decision}`, { id: task.id, reason: '审核意见' });
}

test('the sample plan of 500 has its receivable of 400, and the plans of a contract come in period order', async () => {
  const first = await plan(1);
  assert.deepEqual([first.period, first.price, first.receivable?.price, first.receivableId], [1, 500, 400, 1]);
  const plans = await teacher.data<Plan[]>('GET', '/crm/receivable-plan/simple-list?customerId=2&contractId=2');
  assert.deepEqual(plans.map((p) => p.period), [1, 2, 3]);
  assert.equal((await receivable(1)).auditStatus, 20);
});

test('a receivable naming a plan links the plan to it; another receivable for that plan is refused; edits and deletes move the link', async () => {
  const planId = await newPlan(800, 30, 3);
  const saved = await plan(planId);
  assert.equal(saved.period, 4);
  assert.equal(saved.receivableId, null);
  const id = await newReceivable({ planId, price: 800 });
  assert.equal((await plan(planId)).receivableId, id);
  const made = await receivable(id);
  assert.match(made.no, /^HK\d{12}$/);
  assert.deepEqual([made.planId, made.auditStatus, made.contract?.id, made.contract?.no], [planId, 0, 2, made.contractNo]);
  assert.ok(made.customerName);
  assert.match(await teacher.refused('POST', '/crm/receivable/create', { customerId: 2, contractId: 2, planId, price: 1, returnTime: Date.now() }), /已有回款/);
  // A plan of another contract is refused.
  assert.match(await teacher.refused('POST', '/crm/receivable/create', { customerId: 2, contractId: 2, planId: 4, price: 1, returnTime: Date.now() }), /不属于该合同/);

  // Moving the receivable to another instalment frees the first.
  const other = await newPlan(300, 40);
  await teacher.data('PUT', '/crm/receivable/update', { ...made, planId: other, price: 300 });
  assert.deepEqual([(await plan(planId)).receivableId, (await plan(other)).receivableId], [null, id]);
  assert.equal((await receivable(id)).price, 300);
  await teacher.data('DELETE', `/crm/receivable/delete?id=${id}`);
  assert.equal((await plan(other)).receivableId, null);
});

test('a receivable must name a contract of its customer, with an amount to the fen', async () => {
  const cases: Array<[Record<string, unknown>, RegExp]> = [
    [{ customerId: undefined }, /客户不能为空/],
    [{ contractId: undefined }, /合同不能为空/],
    [{ contractId: 1 }, /不属于该客户/],
    [{ price: '' }, /回款金额不能为空/],
    [{ price: -1 }, /不能小于 0/],
    [{ returnTime: undefined }, /回款日期不能为空/],
  ];
  for (const [change, message] of cases) {
    assert.match(await teacher.refused('POST', '/crm/receivable/create', { customerId: 2, contractId: 2, price: 1, returnTime: Date.now(), ...change }), message);
  }
  const id = await newReceivable({ price: 12.345 });
  assert.equal((await receivable(id)).price, 12.35);
  assert.match(await teacher.refused('POST', '/crm/receivable-plan/create', { contractId: 2, price: 1, returnTime: Date.now(), ownerUserId: 2 }), /客户编号不能为空/);
  assert.match(await teacher.refused('POST', '/crm/receivable-plan/create', { customerId: 2, price: 1, returnTime: Date.now(), ownerUserId: 2 }), /合同编号不能为空/);
});

test('submitting runs the approval; an approved receivable is not updated, others are', async () => {
  const id = await newReceivable({ price: 250 });
  await teacher.data('PUT', `/crm/receivable/submit?id=${id}`);
  const submitted = await receivable(id);
  assert.equal(submitted.auditStatus, 10);
  assert.match(await teacher.refused('PUT', `/crm/receivable/submit?id=${id}`), /不是未提交状态/);
  await decide(Number(submitted.processInstanceId), 'approve');
  const approved = await receivable(id);
  assert.equal(approved.auditStatus, 20);
  assert.match(await teacher.refused('PUT', '/crm/receivable/update', { ...approved, price: 1 }), /已审核通过，不允许修改/);
  assert.equal((await receivable(id)).price, 250);
  // The contract counts what its approved receivables brought in.
  const contracts = await teacher.data<Array<{ id: number; totalReceivablePrice: number }>>('GET', '/crm/contract/simple-list?customerId=2');
  assert.equal(contracts.find((c) => c.id === 2)?.totalReceivablePrice, 400 + 250);

  const rejected = await newReceivable({ price: 90 });
  await teacher.data('PUT', `/crm/receivable/submit?id=${rejected}`);
  await decide(Number((await receivable(rejected)).processInstanceId), 'reject');
  const back = await receivable(rejected);
  assert.equal(back.auditStatus, 30);
  await teacher.data('PUT', '/crm/receivable/update', { ...back, price: 95 });
  assert.equal((await receivable(rejected)).price, 95);
});

test('the to-do counts are the rows their lists show', async () => {
  const awaiting = await teacher.data<number>('GET', '/crm/receivable/audit-count');
  const audits = await teacher.data<Page<Receivable>>('GET', '/crm/receivable/page?pageNo=1&pageSize=100&auditStatus=10');
  assert.equal(audits.total, awaiting);
  const id = await newReceivable({ price: 10 });
  await teacher.data('PUT', `/crm/receivable/submit?id=${id}`);
  assert.equal(await teacher.data<number>('GET', '/crm/receivable/audit-count'), awaiting + 1);

  const due = await teacher.data<number>('GET', '/crm/receivable-plan/remind-count');
  const dueList = await teacher.data<Page<Plan>>('GET', '/crm/receivable-plan/page?pageNo=1&pageSize=100&remindType=1');
  assert.equal(dueList.total, due);
  // Due in two days, reminded three days ahead: due now; reminded one day ahead: not yet.
  await newPlan(50, 2, 3);
  await newPlan(60, 2, 1);
  assert.equal(await teacher.data<number>('GET', '/crm/receivable-plan/remind-count'), due + 1);
  const received = await teacher.data<Page<Plan>>('GET', '/crm/receivable-plan/page?pageNo=1&pageSize=100&remindType=3');
  assert.ok(received.list.every((p) => p.receivableId !== null));
  const byNo = await teacher.data<Page<Plan>>('GET', `/crm/receivable-plan/page?pageNo=1&pageSize=100&contractNo=${encodeURIComponent((await plan(1)).contractNo)}`);
  assert.ok(byNo.total > 0 && byNo.list.every((p) => p.contractId === 2));
});

test('a plan stands as received, overdue, due or not yet', () => {
  const now = new Date(2026, 5, 10, 15, 0, 0).getTime();
  const day = (n: number) => new Date(2026, 5, 10 + n).getTime();
  const cases: Array<[Record<string, unknown>, number | undefined]> = [
    [{ receivableId: 3, returnTime: day(-4) }, 3],
    [{ receivableId: null, returnTime: day(-1) }, 2],
    [{ receivableId: null, returnTime: day(0), remindTime: day(0) }, 1],
    [{ receivableId: null, returnTime: day(2), remindTime: day(-1) }, 1],
    [{ receivableId: null, returnTime: day(5), remindTime: day(2) }, undefined],
  ];
  for (const [row, expected] of cases) assert.equal(remindTypeOf(row, now), expected, JSON.stringify(row));
});
