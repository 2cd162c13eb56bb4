import type { Route } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { identify, type Identity } from '../../identity.js';
import { idOf } from '../../table.js';
import type { Row } from '../../types.js';
import { CLUE_PREFIX, CUSTOMER_PREFIX } from './clues.js';
import { CONTRACT_PREFIX } from './contracts.js';
import { areaNameOf, personOf, withPeople } from './people.js';
import { BUSINESS_PREFIX, BUSINESS_STATUS_PREFIX, CONTACT_BUSINESS_PREFIX, CONTACT_PREFIX, FOLLOW_UP_PREFIX } from './pipeline.js';
import { PRODUCT_PREFIX } from './products.js';
import { bodyOf, caller, CrmBook, pageOf, route } from './routes.js';
import { BIZ_TYPE, LEVEL } from './team.js';

/** The fixed end stages of every stage group. */
const END_STATUSES: Record<number, string> = { 1: '赢单', 2: '输单', 3: '无效' };

/** Yuan → whole fen, halves away from zero (decimal yuan on the wire, exact sums here). */
export function fenOf(yuan: unknown): number {
  const n = Number(yuan);
  if (yuan === null || yuan === undefined || yuan === '' || !Number.isFinite(n)) return 0;
  const scaled = Number((Math.abs(n) * 100).toPrecision(15));
  return Math.sign(n) * Math.round(scaled);
}

const yuanOf = (fen: number) => fen / 100;

function idList(value: unknown, name: string): number[] {
  if (value === undefined || value === null) return [];
  if (!Array.isArray(value)) refuse(CONSOLE_CODES.invalid, `${name} 应为编号列表`);
  return [...new Set(value.map((id) => idOf(id, name)))];
}

/** The table of a record kind that has follow-ups and teams here. */
const KIND_PREFIX: Record<number, string> = {
  [BIZ_TYPE.clue]: CLUE_PREFIX, [BIZ_TYPE.customer]: CUSTOMER_PREFIX, [BIZ_TYPE.contact]: CONTACT_PREFIX, [BIZ_TYPE.business]: BUSINESS_PREFIX,
  [BIZ_TYPE.contract]: CONTRACT_PREFIX,
};

export class Pipeline {
  constructor(private readonly state: ServerState, readonly book: CrmBook) {}

  contacts() { return this.book.table(CONTACT_PREFIX); }
  businesses() { return this.book.table(BUSINESS_PREFIX); }
  groups() { return this.book.table(BUSINESS_STATUS_PREFIX); }
  links() { return this.book.table(CONTACT_BUSINESS_PREFIX); }

  nameIn(prefix: string, id: unknown): string {
    return String(this.book.table(prefix).find((r) => r.id === Number(id))?.name ?? '');
  }

  decorateContact = (row: Row): Record<string, unknown> => ({
    ...withPeople(this.state, row), customerName: this.nameIn(CUSTOMER_PREFIX, row.customerId),
    parentName: this.nameIn(CONTACT_PREFIX, row.parentId), areaName: areaNameOf(row.areaId),
  });

  stagesOf(typeId: unknown): Array<{ id: number; name: string; percent: number }> {
    return (this.groups().find((g) => g.id === Number(typeId))?.statuses as Array<{ id: number; name: string; percent: number }> | undefined) ?? [];
  }

  decorateBusiness = (row: Row): Record<string, unknown> => ({
    ...withPeople(this.state, row), customerName: this.nameIn(CUSTOMER_PREFIX, row.customerId),
    statusTypeName: this.nameIn(BUSINESS_STATUS_PREFIX, row.statusTypeId),
    statusName: row.endStatus ? END_STATUSES[Number(row.endStatus)] : (this.stagesOf(row.statusTypeId).find((s) => s.id === Number(row.statusId))?.name ?? ''),
  });

  requireLevel(identity: Identity, bizType: number, record: Row, what: string): void {
    const level = this.book.levelOf(identity, bizType, record.id);
    if (level !== LEVEL.owner && level !== LEVEL.write) refuse(CONSOLE_CODES.forbidden, `没有${what}【${String(record.name)}】的权限`);
  }

  linkedBusinessIds(contactId: number): Set<number> {
    return new Set(this.links().all().filter((l) => l.contactId === contactId).map((l) => Number(l.businessId)));
  }

  linkedContactIds(businessId: number): Set<number> {
    return new Set(this.links().all().filter((l) => l.businessId === businessId).map((l) => Number(l.contactId)));
  }

  /** Links each pair once; a contact and an opportunity of different customers are refused. */
  link(pairs: Array<[number, number]>): void {
    for (const [contactId, businessId] of pairs) {
      const contact = this.contacts().get(contactId);
      const business = this.businesses().get(businessId);
      if (Number(contact.customerId) !== Number(business.customerId)) refuse(CONSOLE_CODES.invalid, `联系人【${String(contact.name)}】与商机【${String(business.name)}】不属于同一客户`);
    }
    for (const [contactId, businessId] of pairs) {
      if (!this.links().find((l) => l.contactId === contactId && l.businessId === businessId)) this.links().create({ contactId, businessId });
    }
  }

  unlink(pairs: Array<[number, number]>): void {
    const ids = this.links().all().filter((l) => pairs.some(([c, b]) => l.contactId === c && l.businessId === b)).map((l) => l.id);
    if (ids.length > 0) this.links().deleteMany(ids);
  }

  /** The product lines as the room keeps them: known products, counts above 0, totals to the fen. */
  linesOf(products: unknown): { lines: Array<Record<string, unknown>>; totalFen: number } {
    if (products !== undefined && products !== null && !Array.isArray(products)) refuse(CONSOLE_CODES.invalid, 'products 应为列表');
    const catalogue = this.book.table(PRODUCT_PREFIX);
    let totalFen = 0;
    const lines = ((products as unknown[] | undefined) ?? []).map((item, i) => {
      const line = (item ?? {}) as Record<string, unknown>;
      const product = catalogue.find((p) => p.id === idOf(line.productId, 'productId'));
      if (!product) refuse(CONSOLE_CODES.invalid, '产品不存在');
      const count = Number(line.count);
      const price = Number(line.businessPrice);
      if (!Number.isFinite(count) || count <= 0) refuse(CONSOLE_CODES.invalid, '产品数量不能为空');
      if (line.businessPrice === null || line.businessPrice === undefined || line.businessPrice === '' || !Number.isFinite(price) || price < 0) refuse(CONSOLE_CODES.invalid, '合同价格不能为空');
      const lineFen = Math.round(Number((fenOf(price) * count).toPrecision(15)));
      totalFen += lineFen;
      return {
        id: i + 1, productId: product.id, productName: product.name, productNo: product.no, productUnit: product.unit,
        productPrice: product.price, businessPrice: price, count, totalPrice: yuanOf(lineFen),
      };
    });
    return { lines, totalFen };
  }

  /** Totals computed here from the lines and the discount, whatever the page sent. */
  priced(body: Record<string, unknown>): Record<string, unknown> {
    const discountPercent = body.discountPercent === null || body.discountPercent === undefined || body.discountPercent === '' ? 0 : Number(body.discountPercent);
    if (!Number.isFinite(discountPercent) || discountPercent < 0 || discountPercent > 100) refuse(CONSOLE_CODES.invalid, '整单折扣应在 0 到 100 之间');
    const { lines, totalFen } = this.linesOf(body.products);
    const discountFen = Math.round(Number(((totalFen * discountPercent) / 100).toPrecision(15)));
    return { products: lines, discountPercent, totalProductPrice: yuanOf(totalFen), totalPrice: yuanOf(totalFen - discountFen) };
  }
}

function contactRoutes(state: ServerState, p: Pipeline): Route[] {
  const { book } = p;
  const customerOf = (id: unknown) => book.table(CUSTOMER_PREFIX).find((c) => c.id === Number(id)) ?? refuse(CONSOLE_CODES.invalid, '客户不存在');
  const checkParent = (parentId: unknown, ownId: number | undefined) => {
    if (parentId === null || parentId === undefined || parentId === '') return;
    if (ownId !== undefined && Number(parentId) === ownId) refuse(CONSOLE_CODES.invalid, '直属上级不能是联系人自己');
    if (!p.contacts().find((c) => c.id === Number(parentId))) refuse(CONSOLE_CODES.invalid, '直属上级不存在');
  };
  const pairsOf = (body: Record<string, unknown>, byBusiness: boolean): Array<[number, number]> => {
    if (byBusiness) {
      const businessId = idOf(body.businessId, 'businessId');
      const ids = idList(body.contactIds, 'contactIds');
      if (ids.length === 0) refuse(CONSOLE_CODES.invalid, '未选择联系人');
      return ids.map((contactId) => [contactId, businessId]);
    }
    const contactId = idOf(body.contactId, 'contactId');
    const ids = idList(body.businessIds, 'businessIds');
    if (ids.length === 0) refuse(CONSOLE_CODES.invalid, '未选择商机');
    return ids.map((businessId) => [contactId, businessId]);
  };
  const linkRoutes = (path: string, byBusiness: boolean): Route[] => [
    route('POST', `${CONTACT_PREFIX}/create-${path}`, (ctx) => {
      caller(state, ctx, 'crm:contact:create-business');
      p.link(pairsOf(bodyOf(ctx), byBusiness));
      return ok(true);
    }),
    route('DELETE', `${CONTACT_PREFIX}/delete-${path}`, (ctx) => {
      caller(state, ctx, 'crm:contact:delete-business');
      p.unlink(pairsOf(bodyOf(ctx), byBusiness));
      return ok(true);
    }),
  ];
  return [
    route('GET', `${CONTACT_PREFIX}/page`, (ctx) => {
      const identity = caller(state, ctx, 'crm:contact:query');
      return ok(pageOf(ctx, book.scene(p.contacts().filtered(ctx), BIZ_TYPE.contact, identity.userId, ctx.query('sceneType')), p.decorateContact));
    }),
    route('GET', `${CONTACT_PREFIX}/page-by-customer`, (ctx) => {
      caller(state, ctx, 'crm:contact:query');
      const customerId = idOf(ctx.query('customerId'), 'customerId');
      return ok(pageOf(ctx, p.contacts().filtered(ctx).filter((c) => c.customerId === customerId), p.decorateContact));
    }),
    route('GET', `${CONTACT_PREFIX}/page-by-business`, (ctx) => {
      caller(state, ctx, 'crm:contact:query');
      const ids = p.linkedContactIds(idOf(ctx.query('businessId'), 'businessId'));
      return ok(pageOf(ctx, p.contacts().all().filter((c) => ids.has(c.id)), p.decorateContact));
    }),
    route('GET', `${CONTACT_PREFIX}/get`, (ctx) => {
      caller(state, ctx, 'crm:contact:query');
      return ok(p.decorateContact(p.contacts().get(idOf(ctx.query('id'), 'id'))));
    }),
    route('GET', `${CONTACT_PREFIX}/simple-all-list`, (ctx) => {
      identify(state, ctx);
      return ok(p.contacts().all().map((c) => ({ id: c.id, name: c.name, customerId: c.customerId })));
    }),
    // A contact made from an opportunity's tab is linked to it (`businessId`).
    route('POST', `${CONTACT_PREFIX}/create`, (ctx) => {
      const identity = caller(state, ctx, 'crm:contact:create');
      const { businessId, ...body } = bodyOf(ctx);
      customerOf(body.customerId);
      checkParent(body.parentId, undefined);
      const business = businessId === null || businessId === undefined || businessId === '' ? undefined : p.businesses().get(idOf(businessId, 'businessId'));
      const id = p.contacts().create({ ...body, id: undefined, creator: identity.userId, contactLastTime: null, contactLastContent: '' });
      book.addOwner(BIZ_TYPE.contact, id, p.contacts().get(id).ownerUserId);
      if (business) p.link([[id, business.id]]);
      book.log(identity, BIZ_TYPE.contact, id, '创建了联系人');
      return ok(id);
    }),
    route('PUT', `${CONTACT_PREFIX}/update`, (ctx) => {
      const identity = caller(state, ctx, 'crm:contact:update');
      const body = bodyOf(ctx);
      const existing = p.contacts().get(idOf(body.id, 'id'));
      p.requireLevel(identity, BIZ_TYPE.contact, existing, '修改联系人');
      customerOf(body.customerId);
      checkParent(body.parentId, existing.id);
      p.contacts().update({ ...body, creator: existing.creator, contactLastTime: existing.contactLastTime, contactLastContent: existing.contactLastContent });
      p.contacts().patch(existing.id, { updateTime: Date.now() });
      book.setOwner(BIZ_TYPE.contact, existing.id, p.contacts().get(existing.id).ownerUserId);
      book.log(identity, BIZ_TYPE.contact, existing.id, '修改了联系人');
      return ok(true);
    }),
    route('PUT', `${CONTACT_PREFIX}/transfer`, (ctx) => {
      book.transferRecord(caller(state, ctx, 'crm:contact:update'), BIZ_TYPE.contact, CONTACT_PREFIX, '联系人', bodyOf(ctx));
      return ok(true);
    }),
    ...linkRoutes('business-list2', true),
    ...linkRoutes('business-list', false),
  ];
}

function businessRoutes(state: ServerState, p: Pipeline): Route[] {
  const { book } = p;
  return [
    route('GET', `${BUSINESS_PREFIX}/page`, (ctx) => {
      const identity = caller(state, ctx, 'crm:business:query');
      return ok(pageOf(ctx, book.scene(p.businesses().filtered(ctx), BIZ_TYPE.business, identity.userId, ctx.query('sceneType')), p.decorateBusiness));
    }),
    route('GET', `${BUSINESS_PREFIX}/page-by-customer`, (ctx) => {
      caller(state, ctx, 'crm:business:query');
      const customerId = idOf(ctx.query('customerId'), 'customerId');
      return ok(pageOf(ctx, p.businesses().filtered(ctx).filter((b) => b.customerId === customerId), p.decorateBusiness));
    }),
    route('GET', `${BUSINESS_PREFIX}/page-by-contact`, (ctx) => {
      caller(state, ctx, 'crm:business:query');
      const ids = p.linkedBusinessIds(idOf(ctx.query('contactId'), 'contactId'));
      return ok(pageOf(ctx, p.businesses().all().filter((b) => ids.has(b.id)), p.decorateBusiness));
    }),
    route('GET', `${BUSINESS_PREFIX}/get`, (ctx) => {
      caller(state, ctx, 'crm:business:query');
      return ok(p.decorateBusiness(p.businesses().get(idOf(ctx.query('id'), 'id'))));
    }),
    route('GET', `${BUSINESS_PREFIX}/simple-all-list`, (ctx) => {
      identify(state, ctx);
      return ok(p.businesses().all().map((b) => ({ id: b.id, name: b.name, customerId: b.customerId })));
    }),
    // A new opportunity starts on its group's first stage; one made from a contact's tab is linked to it.
    route('POST', `${BUSINESS_PREFIX}/create`, (ctx) => {
      const identity = caller(state, ctx, 'crm:business:create');
      const { contactId, ...body } = bodyOf(ctx);
      if (!book.table(CUSTOMER_PREFIX).find((c) => c.id === Number(body.customerId))) refuse(CONSOLE_CODES.invalid, '客户不存在');
      const stages = p.stagesOf(body.statusTypeId);
      if (!p.groups().find((g) => g.id === Number(body.statusTypeId))) refuse(CONSOLE_CODES.invalid, '商机状态组不存在');
      const contact = contactId === null || contactId === undefined || contactId === '' ? undefined : p.contacts().get(idOf(contactId, 'contactId'));
      const id = p.businesses().create({
        ...body, ...p.priced(body), id: undefined, statusId: stages[0]?.id ?? null, endStatus: null, creator: identity.userId,
        contactLastTime: null, contactLastContent: '',
      });
      book.addOwner(BIZ_TYPE.business, id, p.businesses().get(id).ownerUserId);
      if (contact) p.link([[contact.id, id]]);
      book.log(identity, BIZ_TYPE.business, id, '创建了商机');
      return ok(id);
    }),
    // Owner, stage group and stage are not changed by an edit.
    route('PUT', `${BUSINESS_PREFIX}/update`, (ctx) => {
      const identity = caller(state, ctx, 'crm:business:update');
      const body = bodyOf(ctx);
      const existing = p.businesses().get(idOf(body.id, 'id'));
      p.requireLevel(identity, BIZ_TYPE.business, existing, '修改商机');
      p.businesses().update({
        ...body, ...p.priced(body), ownerUserId: existing.ownerUserId, statusTypeId: existing.statusTypeId, statusId: existing.statusId,
        endStatus: existing.endStatus, creator: existing.creator, contactLastTime: existing.contactLastTime, contactLastContent: existing.contactLastContent,
      });
      p.businesses().patch(existing.id, { updateTime: Date.now() });
      book.log(identity, BIZ_TYPE.business, existing.id, '修改了商机');
      return ok(true);
    }),
    // Either a stage of the opportunity's group or an end stage; an ended opportunity stays ended.
    route('PUT', `${BUSINESS_PREFIX}/update-status`, (ctx) => {
      const identity = caller(state, ctx, 'crm:business:update');
      const body = bodyOf(ctx);
      const business = p.businesses().get(idOf(body.id, 'id'));
      p.requireLevel(identity, BIZ_TYPE.business, business, '变更商机状态');
      if (business.endStatus) refuse(CONSOLE_CODES.invalid, `商机【${String(business.name)}】已结束，不能变更状态`);
      const hasStage = body.statusId !== undefined && body.statusId !== null && body.statusId !== '';
      const hasEnd = body.endStatus !== undefined && body.endStatus !== null && body.endStatus !== '';
      if (hasStage === hasEnd) refuse(CONSOLE_CODES.invalid, '商机阶段不能为空');
      if (hasStage) {
        const stage = p.stagesOf(business.statusTypeId).find((s) => s.id === Number(body.statusId));
        if (!stage) refuse(CONSOLE_CODES.invalid, '商机阶段不属于该商机状态组');
        p.businesses().patch(business.id, { statusId: stage.id, updateTime: Date.now() });
        book.log(identity, BIZ_TYPE.business, business.id, `将商机阶段变更为【${stage.name}】`);
      } else {
        const endStatus = Number(body.endStatus);
        if (!END_STATUSES[endStatus]) refuse(CONSOLE_CODES.invalid, 'endStatus 应为 1、2 或 3');
        p.businesses().patch(business.id, { endStatus, updateTime: Date.now() });
        book.log(identity, BIZ_TYPE.business, business.id, `将商机状态变更为【${END_STATUSES[endStatus]}】`);
      }
      return ok(true);
    }),
    route('PUT', `${BUSINESS_PREFIX}/transfer`, (ctx) => {
      book.transferRecord(caller(state, ctx, 'crm:business:update'), BIZ_TYPE.business, BUSINESS_PREFIX, '商机', bodyOf(ctx));
      return ok(true);
    }),
  ];
}

function statusRoutes(state: ServerState, p: Pipeline): Route[] {
  const { book } = p;
  const deptName = (id: unknown) => String(book.table('/system/dept').find((d) => d.id === Number(id))?.name ?? '');
  const decorate = (row: Row) => ({
    ...row, deptNames: ((row.deptIds as unknown[]) ?? []).map(deptName), creatorName: personOf(state, row.creator).nickname,
  });
  /** Stages with names and win rates of 0–100; new stages get ids after every existing one. */
  const stagesOf = (value: unknown, existing: Array<{ id: number }>) => {
    if (!Array.isArray(value) || value.length === 0) refuse(CONSOLE_CODES.invalid, '阶段设置不能为空');
    let next = Math.max(0, ...p.groups().all().flatMap((g) => (g.statuses as Array<{ id: number }>).map((s) => s.id))) + 1;
    return value.map((item) => {
      const stage = (item ?? {}) as Record<string, unknown>;
      const name = String(stage.name ?? '').trim();
      const percent = Number(stage.percent);
      if (!name) refuse(CONSOLE_CODES.invalid, '阶段名称不能为空');
      if (stage.percent === null || stage.percent === undefined || stage.percent === '' || !Number.isFinite(percent) || percent < 0 || percent > 100) {
        refuse(CONSOLE_CODES.invalid, `阶段【${name}】的赢单率应在 0 到 100 之间`);
      }
      const kept = existing.find((s) => s.id === Number(stage.id));
      return { id: kept ? kept.id : next++, name, percent };
    });
  };
  return [
    route('GET', `${BUSINESS_STATUS_PREFIX}/page`, (ctx) => {
      caller(state, ctx, 'crm:business-status:query');
      return ok(pageOf(ctx, p.groups().filtered(ctx), decorate));
    }),
    route('GET', `${BUSINESS_STATUS_PREFIX}/get`, (ctx) => {
      caller(state, ctx, 'crm:business-status:query');
      return ok(decorate(p.groups().get(idOf(ctx.query('id'), 'id'))));
    }),
    route('POST', `${BUSINESS_STATUS_PREFIX}/create`, (ctx) => {
      const identity = caller(state, ctx, 'crm:business-status:create');
      const body = bodyOf(ctx);
      return ok(p.groups().create({ ...body, id: undefined, deptIds: idList(body.deptIds, 'deptIds'), statuses: stagesOf(body.statuses, []), creator: identity.userId }));
    }),
    route('PUT', `${BUSINESS_STATUS_PREFIX}/update`, (ctx) => {
      caller(state, ctx, 'crm:business-status:update');
      const body = bodyOf(ctx);
      const existing = p.groups().get(idOf(body.id, 'id'));
      p.groups().update({ ...body, deptIds: idList(body.deptIds, 'deptIds'), statuses: stagesOf(body.statuses, existing.statuses as Array<{ id: number }>), creator: existing.creator });
      return ok(true);
    }),
    route('DELETE', `${BUSINESS_STATUS_PREFIX}/delete`, (ctx) => {
      caller(state, ctx, 'crm:business-status:delete');
      const group = p.groups().get(idOf(ctx.query('id'), 'id'));
      if (p.businesses().find((b) => b.statusTypeId === group.id)) refuse(CONSOLE_CODES.invalid, `状态组【${String(group.name)}】已被商机使用，不能删除`);
      p.groups().delete(group.id);
      return ok(true);
    }),
    route('GET', `${BUSINESS_STATUS_PREFIX}/type-simple-list`, (ctx) => {
      identify(state, ctx);
      return ok(p.groups().all().map((g) => ({ id: g.id, name: g.name })));
    }),
    route('GET', `${BUSINESS_STATUS_PREFIX}/status-simple-list`, (ctx) => {
      identify(state, ctx);
      return ok(p.stagesOf(idOf(ctx.query('typeId'), 'typeId')));
    }),
  ];
}

function followUpRoutes(state: ServerState, p: Pipeline): Route[] {
  const { book } = p;
  const records = () => book.table(FOLLOW_UP_PREFIX);
  const named = (prefix: string, ids: unknown) => ((ids as unknown[]) ?? []).map((id) => ({ id: Number(id), name: p.nameIn(prefix, id) }));
  const decorate = (row: Row) => ({
    ...row, creatorName: personOf(state, row.creator).nickname,
    contacts: named(CONTACT_PREFIX, row.contactIds), businesses: named(BUSINESS_PREFIX, row.businessIds),
  });
  const recordOf = (bizType: number, bizId: number): Row => {
    const prefix = KIND_PREFIX[bizType];
    if (!prefix) return refuse(CONSOLE_CODES.invalid, `数据类型 ${bizType} 没有跟进记录`);
    return book.table(prefix).get(bizId);
  };
  return [
    route('GET', `${FOLLOW_UP_PREFIX}/page`, (ctx) => {
      caller(state, ctx, 'crm:follow-up-record:query');
      const bizType = idOf(ctx.query('bizType'), 'bizType');
      const bizId = idOf(ctx.query('bizId'), 'bizId');
      const rows = records().all().filter((r) => r.bizType === bizType && r.bizId === bizId).sort((a, b) => b.id - a.id);
      return ok(pageOf(ctx, rows, decorate));
    }),
    // Linked contacts and opportunities only for customers, each once and of that customer; the
    // record followed up takes the last follow-up and the next contact time.
    route('POST', `${FOLLOW_UP_PREFIX}/create`, (ctx) => {
      const identity = caller(state, ctx, 'crm:follow-up-record:create');
      const body = bodyOf(ctx);
      const bizType = idOf(body.bizType, 'bizType');
      const record = recordOf(bizType, idOf(body.bizId, 'bizId'));
      p.requireLevel(identity, bizType, record, '跟进');
      const forCustomer = bizType === BIZ_TYPE.customer;
      const contactIds = forCustomer ? idList(body.contactIds, 'contactIds') : [];
      const businessIds = forCustomer ? idList(body.businessIds, 'businessIds') : [];
      for (const id of contactIds) if (Number(p.contacts().get(id).customerId) !== record.id) refuse(CONSOLE_CODES.invalid, '关联联系人不属于该客户');
      for (const id of businessIds) if (Number(p.businesses().get(id).customerId) !== record.id) refuse(CONSOLE_CODES.invalid, '关联商机不属于该客户');
      const id = records().create({ ...body, id: undefined, bizType, bizId: record.id, contactIds, businessIds, creator: identity.userId });
      const saved = records().get(id);
      book.table(KIND_PREFIX[bizType]!).patch(record.id, { contactLastTime: saved.createTime, contactLastContent: saved.content, contactNextTime: saved.nextTime });
      book.log(identity, bizType, record.id, `新增了跟进记录【${String(saved.content)}】`);
      return ok(id);
    }),
    route('DELETE', `${FOLLOW_UP_PREFIX}/delete`, (ctx) => {
      const identity = caller(state, ctx, 'crm:follow-up-record:delete');
      const record = records().get(idOf(ctx.query('id'), 'id'));
      if (record.creator !== identity.userId && book.levelOf(identity, Number(record.bizType), Number(record.bizId)) !== LEVEL.owner) {
        refuse(CONSOLE_CODES.forbidden, '只能删除自己的跟进记录');
      }
      records().delete(record.id);
      return ok(true);
    }),
  ];
}

/** Contacts, opportunities with their stage groups, their links, and follow-ups. */
export function crmPipelineRoutes(state: ServerState): Route[] {
  const p = new Pipeline(state, new CrmBook(state));
  return [...contactRoutes(state, p), ...businessRoutes(state, p), ...statusRoutes(state, p), ...followUpRoutes(state, p)];
}
