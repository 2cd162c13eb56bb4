import type { RequestContext, Route } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import type { Identity } from '../../identity.js';
import { idOf } from '../../table.js';
import { parseTime } from '../../times.js';
import type { Row } from '../../types.js';
import { CUSTOMER_PREFIX } from './clues.js';
import { withPeople } from './people.js';
import { fenOf } from './pipelineRoutes.js';
import { AUDIT_STATUS, auditStatusOf, decideSample, RECEIVABLE_PROCESS_KEY, seedCrmApprovalModels, settleAudits, submitForApproval } from './approval.js';
import { receivableNo, RECEIVABLE_BIZ_TYPE, SAMPLE_RECEIVABLE_AUDITS, RECEIVABLE_PLAN_PREFIX, RECEIVABLE_PREFIX, remindTimeOf, remindTypeOf } from './receivables.js';
import { bodyOf, caller, CrmBook, pageOf, route } from './routes.js';

/** The contracts' table, read by name (its rows are another module's). */
export const CONTRACT_PREFIX = '/crm/contract';

const isBlank = (value: unknown) => value === null || value === undefined || value === '';

/** Decimal yuan as the room keeps amounts: to the fen, never below 0. */
function amountOf(value: unknown, message: string): number {
  if (isBlank(value) || !Number.isFinite(Number(value))) refuse(CONSOLE_CODES.invalid, message);
  const fen = fenOf(value);
  if (fen < 0) refuse(CONSOLE_CODES.invalid, `${message.replace('不能为空', '')}不能小于 0`);
  return fen / 100;
}

/** Receivables and plans, with the contracts and customers they name. */
export class Receivables {
  constructor(readonly state: ServerState, readonly book: CrmBook) {}

  receivables() { return this.book.table(RECEIVABLE_PREFIX); }
  /** The receivables with the status their approval has reached. */
  settled() { settleAudits(this.state, this.receivables()); return this.receivables(); }
  plans() { return this.book.table(RECEIVABLE_PLAN_PREFIX); }
  contracts() { return this.state.console.table(CONTRACT_PREFIX); }

  contract(id: unknown): Row | undefined {
    return isBlank(id) ? undefined : this.contracts()?.find((c) => c.id === Number(id));
  }

  customerName(id: unknown): string {
    return String(this.book.table(CUSTOMER_PREFIX).find((c) => c.id === Number(id))?.name ?? '');
  }

  /** The contract named by a record: known and of the record's customer. */
  checkContract(customerId: unknown, contractId: unknown, customerMessage: string, contractMessage: string): Row {
    if (isBlank(customerId)) refuse(CONSOLE_CODES.invalid, customerMessage);
    if (!this.book.table(CUSTOMER_PREFIX).find((c) => c.id === Number(customerId))) refuse(CONSOLE_CODES.invalid, '客户不存在');
    if (isBlank(contractId)) refuse(CONSOLE_CODES.invalid, contractMessage);
    const contract = this.contract(contractId);
    if (!contract) refuse(CONSOLE_CODES.invalid, '合同不存在');
    if (Number(contract.customerId) !== Number(customerId)) refuse(CONSOLE_CODES.invalid, `合同【${String(contract.no ?? contract.name)}】不属于该客户`);
    return contract;
  }

  decorateReceivable = (row: Row): Record<string, unknown> => {
    const contract = this.contract(row.contractId);
    return {
      ...withPeople(this.state, row), customerName: this.customerName(row.customerId),
      contractNo: contract?.no ?? '', contract: contract ? { id: contract.id, no: contract.no, totalPrice: contract.totalPrice } : null,
    };
  };

  decoratePlan = (row: Row): Record<string, unknown> => {
    const receivable = isBlank(row.receivableId) ? undefined : this.receivables().find((r) => r.id === Number(row.receivableId));
    return {
      ...withPeople(this.state, row), customerName: this.customerName(row.customerId), contractNo: this.contract(row.contractId)?.no ?? '',
      receivable: receivable ? { price: receivable.price, returnTime: receivable.returnTime } : null,
    };
  };

  /** The plan a receivable takes: of its contract and not yet taken by another receivable. */
  checkPlan(planId: unknown, contractId: number, receivableId: number | undefined): number | null {
    if (isBlank(planId)) return null;
    const plan = this.plans().find((p) => p.id === idOf(planId, 'planId'));
    if (!plan) refuse(CONSOLE_CODES.invalid, '回款计划不存在');
    if (Number(plan.contractId) !== contractId) refuse(CONSOLE_CODES.invalid, `第 ${String(plan.period)} 期回款计划不属于该合同`);
    if (!isBlank(plan.receivableId) && Number(plan.receivableId) !== receivableId) refuse(CONSOLE_CODES.invalid, `第 ${String(plan.period)} 期已有回款`);
    return plan.id;
  }

  /** Points the plan at the receivable (or at none), dropping the receivable's former plan. */
  relink(receivableId: number, formerPlanId: unknown, planId: number | null): void {
    if (!isBlank(formerPlanId) && Number(formerPlanId) !== planId) {
      const former = this.plans().find((p) => p.id === Number(formerPlanId));
      if (former && Number(former.receivableId) === receivableId) this.plans().patch(former.id, { receivableId: null });
    }
    if (planId !== null) this.plans().patch(planId, { receivableId });
  }

  /** The receivable's fields as sent, checked; numbering, status and approval stay the room's. */
  receivableValues(body: Record<string, unknown>, identity: Identity, existingId: number | undefined): Record<string, unknown> {
    const contract = this.checkContract(body.customerId, body.contractId, '客户不能为空', '合同不能为空');
    const returnTime = parseTime(body.returnTime) ?? refuse(CONSOLE_CODES.invalid, '回款日期不能为空');
    return {
      customerId: Number(body.customerId), contractId: contract.id, planId: this.checkPlan(body.planId, contract.id, existingId),
      price: amountOf(body.price, '回款金额不能为空'), returnTime, returnType: isBlank(body.returnType) ? null : body.returnType,
      remark: body.remark ?? '', ownerUserId: isBlank(body.ownerUserId) ? identity.userId : body.ownerUserId,
    };
  }

  planValues(body: Record<string, unknown>): Record<string, unknown> {
    const contract = this.checkContract(body.customerId, body.contractId, '客户编号不能为空', '合同编号不能为空');
    if (isBlank(body.ownerUserId)) refuse(CONSOLE_CODES.invalid, '负责人不能为空');
    const returnTime = parseTime(body.returnTime) ?? refuse(CONSOLE_CODES.invalid, '计划回款日期不能为空');
    const remindDays = isBlank(body.remindDays) ? null : Number(body.remindDays);
    if (remindDays !== null && (!Number.isInteger(remindDays) || remindDays < 0)) refuse(CONSOLE_CODES.invalid, '提前几天提醒应为不小于 0 的整数');
    return {
      customerId: Number(body.customerId), contractId: contract.id, price: amountOf(body.price, '计划回款金额不能为空'), returnTime, remindDays,
      remindTime: remindTimeOf(returnTime, remindDays), returnType: isBlank(body.returnType) ? null : body.returnType,
      remark: body.remark ?? '', ownerUserId: body.ownerUserId,
    };
  }

  /** The next instalment number of a contract. */
  nextPeriod(contractId: number): number {
    return Math.max(0, ...this.plans().all().filter((p) => Number(p.contractId) === contractId).map((p) => Number(p.period) || 0)) + 1;
  }

  /** Receivables awaiting approval, as the to-do list shows them. */
  auditRows(ctx: RequestContext, rows: Row[]): Row[] {
    const wanted = ctx.query('auditStatus');
    if (isBlank(wanted)) return rows;
    return rows.filter((r) => String(r.auditStatus) === wanted);
  }

  /** Plans by reminder state (`remindType` 1 due, 2 overdue, 3 received) and by contract number. */
  planRows(ctx: RequestContext, rows: Row[], now: number): Row[] {
    const remindText = ctx.query('remindType');
    const remindType = isBlank(remindText) ? undefined : Number(remindText);
    if (remindType !== undefined && ![1, 2, 3].includes(remindType)) refuse(CONSOLE_CODES.invalid, 'remindType 应为 1、2 或 3');
    const contractNo = ctx.query('contractNo')?.trim();
    return rows.filter((p) => (remindType === undefined || remindTypeOf(p, now) === remindType)
      && (!contractNo || String(this.contract(p.contractId)?.no ?? '').includes(contractNo)));
  }
}

/** The record's owner entry follows a changed owner. */
function followOwner(book: CrmBook, bizType: number, id: number, ownerUserId: unknown): void {
  if (book.team(bizType, id).length === 0) book.addOwner(bizType, id, ownerUserId);
  else book.setOwner(bizType, id, ownerUserId);
}

function receivableRoutesOf(state: ServerState, r: Receivables): Route[] {
  const { book } = r;
  const kind = RECEIVABLE_BIZ_TYPE.receivable;
  const scoped = (ctx: RequestContext, identity: Identity) =>
    r.auditRows(ctx, book.scene(r.settled().filtered(ctx), kind, identity.userId, ctx.query('sceneType')));
  return [
    route('GET', `${RECEIVABLE_PREFIX}/page`, (ctx) => {
      const identity = caller(state, ctx, 'crm:receivable:query');
      return ok(pageOf(ctx, scoped(ctx, identity), r.decorateReceivable));
    }),
    route('GET', `${RECEIVABLE_PREFIX}/page-by-customer`, (ctx) => {
      caller(state, ctx, 'crm:receivable:query');
      const customerId = idOf(ctx.query('customerId'), 'customerId');
      return ok(pageOf(ctx, r.settled().filtered(ctx).filter((row) => row.customerId === customerId), r.decorateReceivable));
    }),
    route('GET', `${RECEIVABLE_PREFIX}/get`, (ctx) => {
      caller(state, ctx, 'crm:receivable:query');
      return ok(r.decorateReceivable(r.settled().get(idOf(ctx.query('id'), 'id'))));
    }),
    // The number is given here; a receivable for an instalment marks that plan as received.
    route('POST', `${RECEIVABLE_PREFIX}/create`, (ctx) => {
      const identity = caller(state, ctx, 'crm:receivable:create');
      const values = r.receivableValues(bodyOf(ctx), identity, undefined);
      const id = r.receivables().create({ ...values, auditStatus: AUDIT_STATUS.DRAFT, processInstanceId: null, creator: identity.userId });
      r.receivables().patch(id, { no: receivableNo(id, Date.now()) });
      r.relink(id, null, values.planId as number | null);
      book.addOwner(kind, id, values.ownerUserId);
      book.log(identity, kind, id, '创建了回款');
      return ok(id);
    }),
    // An approved receivable is final; the owner, number and approval are not the form's to change.
    route('PUT', `${RECEIVABLE_PREFIX}/update`, (ctx) => {
      const identity = caller(state, ctx, 'crm:receivable:update');
      const body = bodyOf(ctx);
      const existing = r.receivables().get(idOf(body.id, 'id'));
      if (auditStatusOf(state, existing) === AUDIT_STATUS.APPROVE) refuse(CONSOLE_CODES.invalid, `回款【${String(existing.no)}】已审核通过，不允许修改`);
      const values = r.receivableValues(body, identity, existing.id);
      r.receivables().patch(existing.id, { ...values, updateTime: Date.now() });
      r.relink(existing.id, existing.planId, values.planId as number | null);
      followOwner(book, kind, existing.id, values.ownerUserId);
      book.log(identity, kind, existing.id, '修改了回款');
      return ok(true);
    }),
    // Its instalment is open again.
    route('DELETE', `${RECEIVABLE_PREFIX}/delete`, (ctx) => {
      const identity = caller(state, ctx, 'crm:receivable:delete');
      const existing = r.receivables().get(idOf(ctx.query('id'), 'id'));
      r.relink(existing.id, existing.planId, null);
      r.receivables().delete(existing.id);
      book.log(identity, kind, existing.id, `删除了回款【${String(existing.no)}】`);
      return ok(true);
    }),
    route('PUT', `${RECEIVABLE_PREFIX}/submit`, (ctx) => {
      const identity = caller(state, ctx, 'crm:receivable:update');
      const existing = r.receivables().get(idOf(ctx.query('id'), 'id'));
      submitForApproval(state, r.receivables(), existing.id, RECEIVABLE_PROCESS_KEY, { userId: identity.userId, noun: '回款' });
      book.log(identity, kind, existing.id, `提交了回款【${String(existing.no)}】的审核`);
      return ok(true);
    }),
    route('GET', `${RECEIVABLE_PREFIX}/audit-count`, (ctx) => {
      caller(state, ctx, 'crm:receivable:query');
      return ok(r.settled().all().filter((row) => Number(row.auditStatus) === AUDIT_STATUS.PROCESS).length);
    }),
  ];
}

function planRoutes(state: ServerState, r: Receivables): Route[] {
  const { book } = r;
  const kind = RECEIVABLE_BIZ_TYPE.plan;
  return [
    route('GET', `${RECEIVABLE_PLAN_PREFIX}/page`, (ctx) => {
      const identity = caller(state, ctx, 'crm:receivable-plan:query');
      const rows = book.scene(r.plans().filtered(ctx), kind, identity.userId, ctx.query('sceneType'));
      return ok(pageOf(ctx, r.planRows(ctx, rows, Date.now()), r.decoratePlan));
    }),
    route('GET', `${RECEIVABLE_PLAN_PREFIX}/page-by-customer`, (ctx) => {
      caller(state, ctx, 'crm:receivable-plan:query');
      const customerId = idOf(ctx.query('customerId'), 'customerId');
      return ok(pageOf(ctx, r.plans().filtered(ctx).filter((p) => p.customerId === customerId), r.decoratePlan));
    }),
    route('GET', `${RECEIVABLE_PLAN_PREFIX}/get`, (ctx) => {
      caller(state, ctx, 'crm:receivable-plan:query');
      return ok(r.decoratePlan(r.plans().get(idOf(ctx.query('id'), 'id'))));
    }),
    // The instalments of one contract, in order, for the receivable form.
    route('GET', `${RECEIVABLE_PLAN_PREFIX}/simple-list`, (ctx) => {
      caller(state, ctx, 'crm:receivable-plan:query');
      const customerId = idOf(ctx.query('customerId'), 'customerId');
      const contractId = idOf(ctx.query('contractId'), 'contractId');
      return ok(r.plans().all().filter((p) => p.customerId === customerId && p.contractId === contractId)
        .sort((a, b) => Number(a.period) - Number(b.period)).map(r.decoratePlan));
    }),
    route('POST', `${RECEIVABLE_PLAN_PREFIX}/create`, (ctx) => {
      const identity = caller(state, ctx, 'crm:receivable-plan:create');
      const values = r.planValues(bodyOf(ctx));
      const id = r.plans().create({ ...values, period: r.nextPeriod(values.contractId as number), receivableId: null, creator: identity.userId });
      book.addOwner(kind, id, values.ownerUserId);
      book.log(identity, kind, id, `创建了第 ${String(r.plans().get(id).period)} 期回款计划`);
      return ok(id);
    }),
    // The period and the receivable link are the room's; a plan keeps its period within its contract.
    route('PUT', `${RECEIVABLE_PLAN_PREFIX}/update`, (ctx) => {
      const identity = caller(state, ctx, 'crm:receivable-plan:update');
      const body = bodyOf(ctx);
      const existing = r.plans().get(idOf(body.id, 'id'));
      const values = r.planValues(body);
      if (!isBlank(existing.receivableId) && values.contractId !== existing.contractId) refuse(CONSOLE_CODES.invalid, '已有回款的计划不能更换合同');
      const period = values.contractId === existing.contractId ? existing.period : r.nextPeriod(values.contractId as number);
      r.plans().patch(existing.id, { ...values, period, updateTime: Date.now() });
      followOwner(book, kind, existing.id, values.ownerUserId);
      book.log(identity, kind, existing.id, `修改了第 ${String(period)} 期回款计划`);
      return ok(true);
    }),
    // Its receivable stays, no longer naming an instalment.
    route('DELETE', `${RECEIVABLE_PLAN_PREFIX}/delete`, (ctx) => {
      const identity = caller(state, ctx, 'crm:receivable-plan:delete');
      const plan = r.plans().get(idOf(ctx.query('id'), 'id'));
      const receivable = isBlank(plan.receivableId) ? undefined : r.receivables().find((x) => x.id === Number(plan.receivableId));
      if (receivable) r.receivables().patch(receivable.id, { planId: null });
      r.plans().delete(plan.id);
      book.log(identity, kind, plan.id, `删除了第 ${String(plan.period)} 期回款计划`);
      return ok(true);
    }),
    route('GET', `${RECEIVABLE_PLAN_PREFIX}/remind-count`, (ctx) => {
      caller(state, ctx, 'crm:receivable-plan:query');
      const now = Date.now();
      return ok(r.plans().all().filter((p) => remindTypeOf(p, now) === 1).length);
    }),
  ];
}

/** Sample receivables' and plans' teams, and the receivables' approvals run through the engine as the samples say. */
function seedReceivables(state: ServerState, r: Receivables): void {
  seedCrmApprovalModels(state);
  const { book } = r;
  for (const plan of r.plans().all()) {
    if (book.team(RECEIVABLE_BIZ_TYPE.plan, plan.id).length === 0) book.addOwner(RECEIVABLE_BIZ_TYPE.plan, plan.id, plan.ownerUserId);
  }
  for (const receivable of r.receivables().all()) {
    if (book.team(RECEIVABLE_BIZ_TYPE.receivable, receivable.id).length === 0) book.addOwner(RECEIVABLE_BIZ_TYPE.receivable, receivable.id, receivable.ownerUserId);
    const audit = SAMPLE_RECEIVABLE_AUDITS[receivable.id];
    if (!audit || !isBlank(receivable.processInstanceId)) continue;
    const instanceId = submitForApproval(state, r.receivables(), receivable.id, RECEIVABLE_PROCESS_KEY, { userId: Number(receivable.ownerUserId), noun: '回款' });
    if (audit === 'approve') decideSample(state, instanceId, 1, true, '同意');
  }
  settleAudits(state, r.receivables());
}

/** Receivables, their plans, the plan links and the to-do counts. */
export function crmReceivableRoutes(state: ServerState): Route[] {
  const r = new Receivables(state, new CrmBook(state));
  seedReceivables(state, r);
  return [...receivableRoutesOf(state, r), ...planRoutes(state, r)];
}
