import type { RequestContext, Route } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { identify, type Identity } from '../../identity.js';
import { idOf } from '../../table.js';
import type { Row } from '../../types.js';
import {
  AUDIT_STATUS, auditStatusOf, CONTRACT_PROCESS_KEY, decideSample, refuseLockedUpdate, seedCrmApprovalModels, settleAudits, submitForApproval,
} from './approval.js';
import { CUSTOMER_PREFIX } from './clues.js';
import { CONTRACT_CONFIG_PREFIX, CONTRACT_PREFIX, contractNo, SAMPLE_CONTRACT_AUDITS } from './contracts.js';
import { personOf, withPeople } from './people.js';
import { BUSINESS_PREFIX, CONTACT_PREFIX } from './pipeline.js';
import { fenOf } from './pipelineRoutes.js';
import { PRODUCT_PREFIX } from './products.js';
import { bodyOf, caller, CrmBook, pageOf, route } from './routes.js';
import { BIZ_TYPE, LEVEL } from './team.js';

// Contracts: drafts priced from their product lines, submitted for approval through the workflow,
// locked once approved; the to-do counts and the settings.

/** The receivables' table, added beside this one; absent, nothing counts as received. */
export const RECEIVABLE_PREFIX = '/crm/receivable';

const DAY = 86_400_000;
const yuanOf = (fen: number) => fen / 100;
const blank = (value: unknown) => value === undefined || value === null || value === '';

function dayStart(now: number): number {
  const day = new Date(now);
  day.setHours(0, 0, 0, 0);
  return day.getTime();
}

export class ContractDesk {
  constructor(private readonly state: ServerState, readonly book: CrmBook) {}

  contracts() { return this.book.table(CONTRACT_PREFIX); }

  /** Every contract with its current approval status. */
  settled() {
    settleAudits(this.state, this.contracts());
    settleAudits(this.state, this.state.console.table(RECEIVABLE_PREFIX));
    return this.contracts();
  }

  nameIn(prefix: string, id: unknown): string {
    return String(this.book.table(prefix).find((r) => r.id === Number(id))?.name ?? '');
  }

  /** The sum of the contract's approved receivables, to the fen. */
  receivedOf(contractId: number): number {
    const receivables = this.state.console.table(RECEIVABLE_PREFIX);
    if (!receivables) return 0;
    const fen = receivables.all()
      .filter((r) => Number(r.contractId) === contractId && Number(r.auditStatus) === AUDIT_STATUS.APPROVE)
      .reduce((sum, r) => sum + fenOf(r.price), 0);
    return yuanOf(fen);
  }

  decorate = (row: Row): Record<string, unknown> => ({
    ...withPeople(this.state, row),
    auditStatus: auditStatusOf(this.state, row),
    customerName: this.nameIn(CUSTOMER_PREFIX, row.customerId),
    businessName: this.nameIn(BUSINESS_PREFIX, row.businessId),
    contactName: this.nameIn(CONTACT_PREFIX, row.signContactId),
    signUserName: blank(row.signUserId) ? '' : personOf(this.state, row.signUserId).nickname,
    totalReceivablePrice: this.receivedOf(row.id),
  });

  notifyDays(): number | undefined {
    const config = this.book.table(CONTRACT_CONFIG_PREFIX).all()[0];
    return config?.notifyEnabled === true ? Number(config.notifyDays) : undefined;
  }

  /** 1 approved and ending within the reminder days (none while reminders are off); 2 approved and ended before today. */
  byExpiry(rows: Row[], expiryType: string | undefined, now: number): Row[] {
    if (blank(expiryType)) return rows;
    const approved = rows.filter((r) => Number(r.auditStatus) === AUDIT_STATUS.APPROVE && !blank(r.endTime));
    const today = dayStart(now);
    if (expiryType === '1') {
      const days = this.notifyDays();
      if (days === undefined) return [];
      return approved.filter((r) => Number(r.endTime) >= today && Number(r.endTime) < today + (days + 1) * DAY);
    }
    if (expiryType === '2') return approved.filter((r) => Number(r.endTime) < today);
    return refuse(CONSOLE_CODES.invalid, `到期状态 expiryType 应为 1 或 2，收到 ${String(expiryType)}`);
  }

  requireWrite(identity: Identity, record: Row, what: string): void {
    const level = this.book.levelOf(identity, BIZ_TYPE.contract, record.id);
    if (level !== LEVEL.owner && level !== LEVEL.write) refuse(CONSOLE_CODES.forbidden, `没有${what}【${String(record.name)}】的权限`);
  }

  /** Product lines as kept: known products, counts above 0, the agreed price, totals to the fen. */
  linesOf(products: unknown): { lines: Array<Record<string, unknown>>; totalFen: number } {
    if (!blank(products) && !Array.isArray(products)) refuse(CONSOLE_CODES.invalid, 'products 应为列表');
    const catalogue = this.book.table(PRODUCT_PREFIX);
    let totalFen = 0;
    let nextId = Math.max(0, ...this.contracts().all().flatMap((c) => ((c.products as Array<{ id?: number }>) ?? []).map((l) => Number(l.id) || 0))) + 1;
    const lines = ((products as unknown[] | undefined) ?? []).map((item) => {
      const line = (item ?? {}) as Record<string, unknown>;
      const product = catalogue.find((p) => p.id === idOf(line.productId, 'productId'));
      if (!product) refuse(CONSOLE_CODES.invalid, '产品不存在');
      const count = Number(line.count);
      const price = Number(line.contractPrice);
      if (!Number.isFinite(count) || count <= 0) refuse(CONSOLE_CODES.invalid, '产品数量不能为空');
      if (blank(line.contractPrice) || !Number.isFinite(price) || price < 0) refuse(CONSOLE_CODES.invalid, '合同价格不能为空');
      const lineFen = Math.round(Number((fenOf(price) * count).toPrecision(15)));
      totalFen += lineFen;
      // A line sent without an id (taken over from an opportunity, or added) is a new contract line.
      const id = blank(line.id) ? nextId++ : idOf(line.id, 'id');
      return {
        id, productId: product.id, productName: product.name, productNo: product.no, productUnit: product.unit,
        productPrice: product.price, contractPrice: price, count, totalPrice: yuanOf(lineFen),
      };
    });
    return { lines, totalFen };
  }

  /** Totals computed from the lines and the discount, whatever the page sent. */
  priced(body: Record<string, unknown>): Record<string, unknown> {
    const discountPercent = blank(body.discountPercent) ? 0 : Number(body.discountPercent);
    if (!Number.isFinite(discountPercent) || discountPercent < 0 || discountPercent > 100) refuse(CONSOLE_CODES.invalid, '整单折扣应在 0 到 100 之间');
    const { lines, totalFen } = this.linesOf(body.products);
    const discountFen = Math.round(Number(((totalFen * discountPercent) / 100).toPrecision(15)));
    return { products: lines, discountPercent, totalProductPrice: yuanOf(totalFen), totalPrice: yuanOf(totalFen - discountFen) };
  }

  /** The customer exists; the opportunity and the customer's signatory belong to it. */
  checkParties(body: Record<string, unknown>): void {
    const customerId = Number(body.customerId);
    if (!this.book.table(CUSTOMER_PREFIX).find((c) => c.id === customerId)) refuse(CONSOLE_CODES.invalid, '客户不存在');
    if (!blank(body.businessId)) {
      const business = this.book.table(BUSINESS_PREFIX).find((b) => b.id === Number(body.businessId));
      if (!business || Number(business.customerId) !== customerId) refuse(CONSOLE_CODES.invalid, '商机不属于该客户');
    }
    if (!blank(body.signContactId)) {
      const contact = this.book.table(CONTACT_PREFIX).find((c) => c.id === Number(body.signContactId));
      if (!contact || Number(contact.customerId) !== customerId) refuse(CONSOLE_CODES.invalid, '客户签约人不属于该客户');
    }
    if (!blank(body.signUserId) && !this.book.table('/system/user').find((u) => u.id === Number(body.signUserId))) refuse(CONSOLE_CODES.invalid, '公司签约人不存在');
  }

  /** Contracts of the user awaiting approval. */
  auditCount(userId: number): number {
    return this.settled().all().filter((c) => Number(c.ownerUserId) === userId && Number(c.auditStatus) === AUDIT_STATUS.PROCESS).length;
  }

  remindCount(userId: number, now: number): number {
    return this.byExpiry(this.settled().all().filter((c) => Number(c.ownerUserId) === userId), '1', now).length;
  }
}

/** Sample contracts' teams, and their approvals run through the engine as the samples say. */
function seedContracts(state: ServerState, desk: ContractDesk): void {
  seedCrmApprovalModels(state);
  const { book } = desk;
  for (const contract of desk.contracts().all()) {
    if (book.team(BIZ_TYPE.contract, contract.id).length === 0) book.addOwner(BIZ_TYPE.contract, contract.id, contract.ownerUserId);
    const audit = SAMPLE_CONTRACT_AUDITS[contract.id];
    if (!audit || !blank(contract.processInstanceId)) continue;
    const instanceId = submitForApproval(state, desk.contracts(), contract.id, CONTRACT_PROCESS_KEY, { userId: Number(contract.ownerUserId), noun: '合同' });
    if (audit !== 'process') decideSample(state, instanceId, 1, audit === 'approve', audit === 'approve' ? '同意' : '价格需重新核算');
  }
  settleAudits(state, desk.contracts());
}

function configRoutes(state: ServerState, book: CrmBook): Route[] {
  const table = () => book.table(CONTRACT_CONFIG_PREFIX);
  return [
    route('GET', `${CONTRACT_CONFIG_PREFIX}/get`, (ctx) => {
      identify(state, ctx);
      return ok(table().all()[0] ?? null);
    }),
    // Reminders that are off carry no days; reminders need a whole number of days, at least 1.
    route('PUT', `${CONTRACT_CONFIG_PREFIX}/save`, (ctx) => {
      caller(state, ctx, 'crm:contract-config:update');
      const body = bodyOf(ctx);
      if (typeof body.notifyEnabled !== 'boolean') refuse(CONSOLE_CODES.invalid, '提前提醒设置不能为空');
      const days = Number(body.notifyDays);
      if (body.notifyEnabled && (blank(body.notifyDays) || !Number.isInteger(days) || days < 1)) refuse(CONSOLE_CODES.invalid, '提前提醒天数应为正整数');
      const values = { notifyEnabled: body.notifyEnabled, notifyDays: body.notifyEnabled ? days : null };
      const existing = table().all()[0];
      if (existing) table().patch(existing.id, values);
      else table().create(values);
      return ok(true);
    }),
  ];
}

export function crmContractRoutes(state: ServerState): Route[] {
  const desk = new ContractDesk(state, new CrmBook(state));
  const { book } = desk;
  seedContracts(state, desk);
  const page = (ctx: RequestContext, rows: Row[]) => ok(pageOf(ctx, rows, desk.decorate));
  const saved = (body: Record<string, unknown>) => {
    desk.checkParties(body);
    return { ...body, ...desk.priced(body) };
  };
  return [
    route('GET', `${CONTRACT_PREFIX}/page`, (ctx) => {
      const identity = caller(state, ctx, 'crm:contract:query');
      const rows = book.scene(desk.settled().filtered(ctx), BIZ_TYPE.contract, identity.userId, ctx.query('sceneType'));
      return page(ctx, desk.byExpiry(rows, ctx.query('expiryType'), Date.now()));
    }),
    route('GET', `${CONTRACT_PREFIX}/page-by-customer`, (ctx) => {
      caller(state, ctx, 'crm:contract:query');
      const customerId = idOf(ctx.query('customerId'), 'customerId');
      return page(ctx, desk.settled().filtered(ctx).filter((c) => c.customerId === customerId));
    }),
    route('GET', `${CONTRACT_PREFIX}/page-by-business`, (ctx) => {
      caller(state, ctx, 'crm:contract:query');
      const businessId = idOf(ctx.query('businessId'), 'businessId');
      return page(ctx, desk.settled().filtered(ctx).filter((c) => c.businessId === businessId));
    }),
    route('GET', `${CONTRACT_PREFIX}/get`, (ctx) => {
      caller(state, ctx, 'crm:contract:query');
      return ok(desk.decorate(desk.settled().get(idOf(ctx.query('id'), 'id'))));
    }),
    route('GET', `${CONTRACT_PREFIX}/simple-list`, (ctx) => {
      identify(state, ctx);
      const customerId = idOf(ctx.query('customerId'), 'customerId');
      return ok(desk.settled().all().filter((c) => c.customerId === customerId).map((c) => ({
        id: c.id, no: c.no, name: c.name, customerId: c.customerId, totalPrice: c.totalPrice, totalReceivablePrice: desk.receivedOf(c.id),
      })));
    }),
    // A new contract is a draft of the caller's; its number is given here.
    route('POST', `${CONTRACT_PREFIX}/create`, (ctx) => {
      const identity = caller(state, ctx, 'crm:contract:create');
      const body = bodyOf(ctx);
      const id = desk.contracts().create({
        ...saved(body), id: undefined, no: '', auditStatus: AUDIT_STATUS.DRAFT, processInstanceId: null,
        creator: identity.userId, contactLastTime: null, contactLastContent: '', contactNextTime: null,
      });
      const created = desk.contracts().get(id);
      desk.contracts().patch(id, { no: contractNo(id, Number(created.createTime)) });
      book.addOwner(BIZ_TYPE.contract, id, created.ownerUserId);
      book.log(identity, BIZ_TYPE.contract, id, '创建了合同');
      return ok(id);
    }),
    // Number, owner, approval and follow-ups are not changed by an edit; a contract under approval or approved is not changed at all.
    route('PUT', `${CONTRACT_PREFIX}/update`, (ctx) => {
      const identity = caller(state, ctx, 'crm:contract:update');
      const body = bodyOf(ctx);
      const existing = desk.settled().get(idOf(body.id, 'id'));
      desk.requireWrite(identity, existing, '修改合同');
      refuseLockedUpdate(state, existing, '合同');
      desk.contracts().update({
        ...saved(body), no: existing.no, ownerUserId: existing.ownerUserId, auditStatus: existing.auditStatus,
        processInstanceId: existing.processInstanceId, creator: existing.creator, contactLastTime: existing.contactLastTime,
        contactLastContent: existing.contactLastContent, contactNextTime: existing.contactNextTime,
      });
      desk.contracts().patch(existing.id, { updateTime: Date.now() });
      book.log(identity, BIZ_TYPE.contract, existing.id, '修改了合同');
      return ok(true);
    }),
    route('PUT', `${CONTRACT_PREFIX}/submit`, (ctx) => {
      const identity = caller(state, ctx, 'crm:contract:update');
      const contract = desk.contracts().get(idOf(ctx.query('id'), 'id'));
      desk.requireWrite(identity, contract, '提交合同');
      submitForApproval(state, desk.contracts(), contract.id, CONTRACT_PROCESS_KEY, { userId: identity.userId, noun: '合同' });
      book.log(identity, BIZ_TYPE.contract, contract.id, '提交了合同审核');
      return ok(true);
    }),
    route('PUT', `${CONTRACT_PREFIX}/transfer`, (ctx) => {
      book.transferRecord(caller(state, ctx, 'crm:contract:update'), BIZ_TYPE.contract, CONTRACT_PREFIX, '合同', bodyOf(ctx));
      return ok(true);
    }),
    route('GET', `${CONTRACT_PREFIX}/audit-count`, (ctx) => ok(desk.auditCount(caller(state, ctx, 'crm:contract:query').userId))),
    route('GET', `${CONTRACT_PREFIX}/remind-count`, (ctx) => ok(desk.remindCount(caller(state, ctx, 'crm:contract:query').userId, Date.now()))),
    ...configRoutes(state, book),
  ];
}
