import { refuse } from '../../../server/envelope.js';
import { CONSOLE_CODES } from '../../codes.js';
import type { ConsoleState } from '../../state.js';
import type { ConsoleTable, QueryReader } from '../../table.js';
import { MAX_PAGE_SIZE } from '../../table.js';
import type { Row } from '../../types.js';
import { AUDIT, DOCUMENT_MEMBERS, SETTLED_BY_BIZ_TYPE, type DocumentMember } from './members.js';
import { fromMilli, milli, type Movement, StockBook } from './stock.js';

type Item = Record<string, unknown>;
type Record_ = Record<string, unknown>;

const fen = (value: unknown): number => Math.round(Number(value ?? 0) * 100);
const fromFen = (units: number): number => units / 100;
const isEmpty = (v: unknown) => v === undefined || v === null || v === '';
const two = (n: number) => String(n).padStart(2, '0');

/** Who saves or approves: the console account's id and name. */
export interface Actor {
  id: number;
  name: string;
}

/** The documents of every member: numbering, approval against the stock, order counts, settlements. */
export class DocumentBook {
  private readonly stock: StockBook;
  private nextItemId = 1;
  private readonly sequence = new Map<string, number>();

  constructor(private readonly console: ConsoleState) {
    this.stock = new StockBook(console);
  }

  member(prefix: string): DocumentMember | undefined {
    return DOCUMENT_MEMBERS.find((m) => m.prefix === prefix);
  }

  table(member: DocumentMember): ConsoleTable {
    return this.console.mustTable(member.prefix);
  }

  private nameOf(prefix: string, id: unknown, field = 'name'): string {
    if (isEmpty(id)) return '';
    const row = this.console.table(prefix)?.find((r) => r.id === Number(id));
    return row ? String(row[field] ?? '') : '';
  }

  private userName(id: unknown): string {
    return isEmpty(id) ? '' : (this.console.account(Number(id))?.nickname ?? this.nameOf('/system/user', id, 'nickname'));
  }

  private number(member: DocumentMember, now: number): string {
    const d = new Date(now);
    const day = `${d.getFullYear()}${two(d.getMonth() + 1)}${two(d.getDate())}`;
    const next = (this.sequence.get(member.prefix) ?? 0) + 1;
    this.sequence.set(member.prefix, next);
    return `${member.noPrefix}${day}${String(next).padStart(6, '0')}`;
  }

  /** The rows as sent, checked, with ids and the names the lists and forms show. */
  private items(member: DocumentMember, body: Record_, previous: Item[]): Item[] {
    const rows = body.items;
    if (!Array.isArray(rows) || rows.length === 0) refuse(CONSOLE_CODES.invalid, member.family === 'finance' ? '结算单据不能为空' : '产品清单不能为空');
    const keptIds = new Set(previous.map((item) => Number(item.id)));
    return rows.map((raw: unknown, index) => {
      if (!raw || typeof raw !== 'object') refuse(CONSOLE_CODES.invalid, `第 ${index + 1} 行不是对象`);
      const item = { ...(raw as Item) };
      const id = keptIds.has(Number(item.id)) ? Number(item.id) : this.nextItemId++;
      if (member.family === 'finance') {
        if (isEmpty(item.bizId) || !SETTLED_BY_BIZ_TYPE[Number(item.bizType)]) refuse(CONSOLE_CODES.invalid, `第 ${index + 1} 行的结算单据无效`);
        if (isEmpty(item[member.nowField!])) refuse(CONSOLE_CODES.invalid, `第 ${index + 1} 行的${member.nowField === 'paymentPrice' ? '本次付款' : '本次收款'}不能为空`);
        return { ...item, id };
      }
      const product = this.console.table('/erp/product')?.find((r) => r.id === Number(item.productId));
      if (!product) refuse(CONSOLE_CODES.invalid, `第 ${index + 1} 行的产品不存在`);
      if (member.effect === 'move') {
        if (isEmpty(item.fromWarehouseId)) refuse(CONSOLE_CODES.invalid, '调出仓库不能为空');
        if (isEmpty(item.toWarehouseId)) refuse(CONSOLE_CODES.invalid, '调入仓库不能为空');
      } else if (member.family !== 'order' && isEmpty(item.warehouseId)) {
        refuse(CONSOLE_CODES.invalid, '仓库不能为空');
      }
      if (isEmpty(item.count) && member.effect !== 'check') refuse(CONSOLE_CODES.invalid, '产品数量不能为空');
      const unit = this.nameOf('/erp/product-unit', product.unitId);
      return {
        ...item,
        id,
        count: isEmpty(item.count) ? 0 : fromMilli(milli(item.count)),
        productName: product.name,
        productUnitName: unit,
        productBarCode: product.barCode,
        inCount: item.inCount ?? 0,
        outCount: item.outCount ?? 0,
        returnCount: item.returnCount ?? 0,
      };
    });
  }

  /** The list fields that follow from the rows and the chosen party, account and users. */
  private derived(member: DocumentMember, values: Record_, items: Item[]): Record_ {
    const out: Record_ = { items };
    const names = [...new Set(items.map((item) => String(item.productName ?? '')).filter(Boolean))];
    out.productNames = member.family === 'finance' ? items.map((item) => String(item.bizNo ?? '')).join('，') : names.join('，');
    out.totalCount = fromMilli(items.reduce((sum, item) => sum + milli(item.count), 0));
    if (member.party === 'supplierId') out.supplierName = this.nameOf('/erp/supplier', values.supplierId);
    if (member.party === 'customerId') out.customerName = this.nameOf('/erp/customer', values.customerId);
    if (member.family !== 'stock') out.accountName = this.nameOf('/erp/account', values.accountId);
    if (member.family === 'finance') out.financeUserName = this.userName(values.financeUserId);
    if (member.family === 'order' || member.family === 'take') {
      out.totalProductPrice = fromFen(items.reduce((sum, item) => sum + fen(item.totalProductPrice), 0));
      out.totalTaxPrice = fromFen(items.reduce((sum, item) => sum + fen(item.taxPrice), 0));
    }
    if (member.family === 'order') {
      for (const field of ['inCount', 'outCount', 'returnCount']) out[field] = fromMilli(items.reduce((sum, item) => sum + milli(item[field]), 0));
    }
    return out;
  }

  create(member: DocumentMember, body: Record_, actor: Actor, now = Date.now()): number {
    if (!body || typeof body !== 'object') refuse(CONSOLE_CODES.invalid, '请求体应为 JSON 对象');
    const items = this.items(member, body, []);
    const values: Record_ = { ...body, ...this.derived(member, body, items), no: this.number(member, now), status: AUDIT.unapproved, creator: actor.id, creatorName: actor.name };
    if (member.settledField) values[member.settledField] = 0;
    delete values.id;
    return this.table(member).create(values, now);
  }

  update(member: DocumentMember, body: Record_): void {
    const existing = this.table(member).get(Number(body?.id));
    if (Number(existing.status) === AUDIT.approved) refuse(CONSOLE_CODES.invalid, `已审核的${member.noun}不能修改`);
    const items = this.items(member, body, (existing.items as Item[]) ?? []);
    const values: Record_ = { ...body, ...this.derived(member, body, items), no: existing.no, status: existing.status, creator: existing.creator, creatorName: existing.creatorName };
    if (member.settledField) values[member.settledField] = existing[member.settledField];
    this.table(member).update(values);
  }

  delete(member: DocumentMember, ids: number[]): void {
    const table = this.table(member);
    for (const id of ids) {
      const row = table.get(id);
      if (Number(row.status) === AUDIT.approved) refuse(CONSOLE_CODES.invalid, `已审核的${member.noun}不能删除：${String(row.no)}`);
    }
    table.deleteMany(ids);
  }

  /** The stock movements of a document's approval (sign 1) or its withdrawal (sign -1). */
  private movements(member: DocumentMember, doc: Row, sign: 1 | -1): Movement[] {
    if (!member.effect || member.bizType === undefined) return [];
    const type = member.bizType + (sign === 1 ? 0 : 1);
    const out: Movement[] = [];
    for (const item of (doc.items as Item[]) ?? []) {
      const productId = Number(item.productId);
      const units = milli(item.count) * sign;
      switch (member.effect) {
        case 'in':
          out.push({ productId, warehouseId: Number(item.warehouseId), units, bizType: type });
          break;
        case 'out':
          out.push({ productId, warehouseId: Number(item.warehouseId), units: -units, bizType: type });
          break;
        case 'move':
          out.push({ productId, warehouseId: Number(item.fromWarehouseId), units: -units, bizType: member.bizType + 2 + (sign === 1 ? 0 : 1) });
          out.push({ productId, warehouseId: Number(item.toWarehouseId), units, bizType: type });
          break;
        case 'check': {
          // A gain is stocked in, a loss taken out.
          const gain = milli(item.count) >= 0;
          out.push({ productId, warehouseId: Number(item.warehouseId), units, bizType: member.bizType + (gain ? 0 : 2) + (sign === 1 ? 0 : 1) });
          break;
        }
      }
    }
    return out.filter((m) => m.units !== 0);
  }

  /** Approves (20) or withdraws (10) a document: stock, order counts and settlements follow. */
  setStatus(member: DocumentMember, id: number, status: number, actor: Actor): void {
    if (status !== AUDIT.approved && status !== AUDIT.unapproved) refuse(CONSOLE_CODES.invalid, `审核状态无效：${status}`);
    const table = this.table(member);
    const doc = table.get(id);
    if (Number(doc.status) === status) refuse(CONSOLE_CODES.invalid, status === AUDIT.approved ? `${member.noun}已审核，无需重复审批` : `${member.noun}未审核，无需反审批`);
    const sign = status === AUDIT.approved ? 1 : -1;
    if (sign === -1) this.refuseWithdrawal(member, doc);
    const moves = this.movements(member, doc, sign);
    this.stock.check(moves);
    if (member.order) this.checkOrder(member, doc, sign);
    if (member.family === 'finance') this.checkSettlements(member, doc);
    this.stock.apply(moves, id, String(doc.no), actor.name);
    if (member.order) this.applyOrder(member, doc, sign);
    if (member.family === 'finance') this.applySettlements(member, doc, sign);
    table.patch(id, { status });
  }

  /** A withdrawal must not leave later documents hanging on this one. */
  private refuseWithdrawal(member: DocumentMember, doc: Row): void {
    if (member.family === 'order') {
      const taken = ['inCount', 'outCount', 'returnCount'].some((field) => milli(doc[field]) !== 0);
      if (taken) refuse(CONSOLE_CODES.invalid, `${member.noun}已有入库、出库或退货，不能反审批`);
    }
    if (member.settledField && fen(doc[member.settledField]) !== 0) refuse(CONSOLE_CODES.invalid, `${member.noun}已有结算，不能反审批`);
  }

  private orderOf(member: DocumentMember, doc: Row): { table: ConsoleTable; order: Row } {
    const table = this.console.mustTable(member.order!.prefix);
    const order = table.find((r) => r.id === Number(doc.orderId));
    if (!order) refuse(CONSOLE_CODES.invalid, `${member.noun}的关联订单不存在`);
    return { table, order };
  }

  private checkOrder(member: DocumentMember, doc: Row, sign: 1 | -1): void {
    const { order } = this.orderOf(member, doc);
    if (sign === 1 && Number(order.status) !== AUDIT.approved) refuse(CONSOLE_CODES.invalid, `关联订单 ${String(order.no)} 未审核`);
    const orderItems = (order.items as Item[]) ?? [];
    for (const item of (doc.items as Item[]) ?? []) {
      if (isEmpty(item.orderItemId)) continue;
      if (!orderItems.some((o) => Number(o.id) === Number(item.orderItemId))) refuse(CONSOLE_CODES.invalid, `关联订单 ${String(order.no)} 没有第 ${String(item.orderItemId)} 行`);
    }
  }

  private applyOrder(member: DocumentMember, doc: Row, sign: 1 | -1): void {
    const { table, order } = this.orderOf(member, doc);
    const field = member.order!.countField;
    const items = ((order.items as Item[]) ?? []).map((o) => {
      const taken = ((doc.items as Item[]) ?? []).filter((item) => Number(item.orderItemId) === Number(o.id));
      const units = taken.reduce((sum, item) => sum + milli(item.count), 0) * sign;
      return units === 0 ? o : { ...o, [field]: fromMilli(milli(o[field]) + units) };
    });
    table.patch(order.id, { items, [field]: fromMilli(items.reduce((sum, o) => sum + milli(o[field]), 0)) });
  }

  private checkSettlements(member: DocumentMember, doc: Row): void {
    for (const item of (doc.items as Item[]) ?? []) {
      const target = SETTLED_BY_BIZ_TYPE[Number(item.bizType)];
      const settled = target && this.console.table(target.prefix)?.find((r) => r.id === Number(item.bizId));
      if (!settled) refuse(CONSOLE_CODES.invalid, `结算单据 ${String(item.bizNo ?? item.bizId)} 不存在`);
      const party = member.party!;
      if (Number(settled[party]) !== Number(doc[party])) refuse(CONSOLE_CODES.invalid, `结算单据 ${String(settled.no)} 不属于该${party === 'supplierId' ? '供应商' : '客户'}`);
    }
  }

  private applySettlements(member: DocumentMember, doc: Row, sign: 1 | -1): void {
    for (const item of (doc.items as Item[]) ?? []) {
      const target = SETTLED_BY_BIZ_TYPE[Number(item.bizType)]!;
      const table = this.console.mustTable(target.prefix);
      const settled = table.get(Number(item.bizId));
      const change = fen(item[member.nowField!]) * target.sign * sign;
      table.patch(settled.id, { [target.field]: fromFen(fen(settled[target.field]) + change) });
    }
  }

  /** A page of a member's documents: the engine's filters, then rows, states and pick-list flags. */
  page(member: DocumentMember, reader: QueryReader): { list: Row[]; total: number } {
    const pageNo = Number(reader.query('pageNo') ?? 1);
    const pageSize = Number(reader.query('pageSize') ?? 10);
    if (!Number.isInteger(pageNo) || pageNo < 1) refuse(CONSOLE_CODES.invalid, `页码 pageNo 最小值为 1，收到 ${reader.query('pageNo')}`);
    if (!Number.isInteger(pageSize) || pageSize < 1 || pageSize > MAX_PAGE_SIZE) refuse(CONSOLE_CODES.invalid, `每页条数 pageSize 应在 1 到 ${MAX_PAGE_SIZE} 之间`);
    const tests = rowTests(member, reader);
    const rows = this.table(member).filtered(reader).filter((row) => tests.every((test) => test(row)));
    const first = (pageNo - 1) * pageSize;
    return { list: rows.slice(first, first + pageSize), total: rows.length };
  }
}

type RowTest = (row: Row) => boolean;

const itemsOf = (row: Row): Item[] => (row.items as Item[]) ?? [];
const approved = (row: Row) => Number(row.status) === AUDIT.approved;

/** 0 none, 1 part, 2 all of `whole`. */
function progress(done: number, whole: number): string {
  if (done <= 0) return '0';
  return done >= whole ? '2' : '1';
}

/** The filters the engine cannot read from a document's own fields. */
function rowTests(member: DocumentMember, reader: QueryReader): RowTest[] {
  const tests: RowTest[] = [];
  const wanted = (name: string) => {
    const value = reader.query(name);
    return value === undefined || value === '' ? undefined : value;
  };
  const on = (name: string) => wanted(name) === 'true';
  const productId = wanted('productId');
  if (productId) tests.push((row) => itemsOf(row).some((item) => String(item.productId) === productId));
  for (const field of ['warehouseId', 'fromWarehouseId']) {
    const id = wanted(field);
    if (id) tests.push((row) => itemsOf(row).some((item) => String(item[field]) === id));
  }
  const bizNo = wanted('bizNo');
  if (bizNo) tests.push((row) => itemsOf(row).some((item) => String(item.bizNo ?? '').includes(bizNo)));
  if (member.family === 'order') {
    const rowsOf = (row: Row) => itemsOf(row);
    const left = (row: Row, done: (item: Item) => number, whole: (item: Item) => number) => rowsOf(row).some((item) => done(item) < whole(item));
    if (on('inEnable')) tests.push((row) => approved(row) && left(row, (i) => milli(i.inCount), (i) => milli(i.count)));
    if (on('outEnable')) tests.push((row) => approved(row) && left(row, (i) => milli(i.outCount), (i) => milli(i.count)));
    const base = member.prefix === '/erp/purchase-order' ? 'inCount' : 'outCount';
    if (on('returnEnable')) tests.push((row) => approved(row) && left(row, (i) => milli(i.returnCount), (i) => milli(i[base])));
    for (const [name, field] of [['inStatus', 'inCount'], ['outStatus', 'outCount'], ['returnStatus', 'returnCount']] as const) {
      const state = wanted(name);
      if (state) tests.push((row) => progress(milli(row[field]), milli(row.totalCount)) === state);
    }
  }
  if (member.settledField) {
    const settled = member.settledField;
    for (const flag of ['paymentEnable', 'receiptEnable', 'refundEnable']) {
      if (on(flag)) tests.push((row) => approved(row) && fen(row[settled]) < fen(row.totalPrice));
    }
    for (const name of ['paymentStatus', 'receiptStatus', 'refundStatus']) {
      const state = wanted(name);
      if (state) tests.push((row) => progress(fen(row[settled]), fen(row.totalPrice)) === state);
    }
  }
  return tests;
}
