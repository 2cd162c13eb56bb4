import type { RequestContext, Route } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../server/state.js';
import { ALL_PERMISSIONS } from '../../accounts.js';
import { CONSOLE_CODES } from '../../codes.js';
import { identify, requirePermission, type Identity } from '../../identity.js';
import { idOf, idsOf } from '../../table.js';
import type { Row } from '../../types.js';
import { CLUE_PREFIX, CUSTOMER_PREFIX } from './clues.js';
import { joinLinked, linkedKindsOf } from './customerLinks.js';
import { areaNameOf, personOf, postNamesOf, withPeople } from './people.js';
import { CATEGORY_PREFIX, PRODUCT_PREFIX } from './products.js';
import { BIZ_TYPE, LEVEL, OPERATE_LOG_PREFIX, PERMISSION_PREFIX } from './team.js';
import { followedUp, todoRows } from './todo.js';

export const route = (method: string, path: string, handler: Route['handler']): Route => ({ method, path: `${API_PREFIX}${path}`, handler });

/** The caller, who must hold `<permission>:<action>`. */
export function caller(state: ServerState, ctx: RequestContext, permission: string): Identity {
  const identity = identify(state, ctx);
  requirePermission(identity, permission);
  return identity;
}

export function bodyOf(ctx: RequestContext): Record<string, unknown> {
  const body = ctx.json<Record<string, unknown>>();
  if (!body || typeof body !== 'object' || Array.isArray(body)) refuse(CONSOLE_CODES.invalid, '请求体应为 JSON 对象');
  return body;
}

/** Team and log of the CRM records. */
export class CrmBook {
  constructor(private readonly state: ServerState) {}

  table(prefix: string) {
    return this.state.console.mustTable(prefix);
  }

  team(bizType: number, bizId: number): Row[] {
    return this.table(PERMISSION_PREFIX).all().filter((m) => m.bizType === bizType && m.bizId === bizId);
  }

  /** The caller's level in the record's team; the administrator counts as owner everywhere. */
  levelOf(identity: Identity, bizType: number, bizId: number): number | undefined {
    if (identity.permissions.includes(ALL_PERMISSIONS)) return LEVEL.owner;
    return this.team(bizType, bizId).find((m) => m.userId === identity.userId)?.level as number | undefined;
  }

  addOwner(bizType: number, bizId: number, userId: unknown): void {
    this.table(PERMISSION_PREFIX).create({ bizType, bizId, userId, level: LEVEL.owner });
  }

  /** Gives the record's owner entry to `userId` (the former owner leaves the team). */
  setOwner(bizType: number, bizId: number, userId: unknown): void {
    const team = this.table(PERMISSION_PREFIX);
    const owner = this.team(bizType, bizId).find((m) => m.level === LEVEL.owner);
    if (owner?.userId === Number(userId)) return;
    if (owner) team.delete(owner.id);
    for (const entry of this.team(bizType, bizId)) if (entry.userId === Number(userId)) team.delete(entry.id);
    this.addOwner(bizType, bizId, userId);
  }

  /**
   * Hands the record to `newOwner`: only its owner may; the old owner leaves the team, or stays
   * with the read or write level given.
   */
  transfer(identity: Identity, bizType: number, record: Row, newOwner: number, oldOwnerLevel: unknown): void {
    if (this.levelOf(identity, bizType, record.id) !== LEVEL.owner) refuse(CONSOLE_CODES.forbidden, '只有负责人可以转移');
    if (Number(record.ownerUserId) === newOwner) refuse(CONSOLE_CODES.invalid, '新负责人不能是原负责人');
    this.handOver(bizType, record, newOwner, keptLevelOf(oldOwnerLevel));
  }

  /** Gives the record's owner entry to `newOwner`; the old owner stays with `keptLevel`, or leaves without one. */
  handOver(bizType: number, record: Row, newOwner: number, keptLevel: number | undefined): void {
    this.setOwner(bizType, record.id, newOwner);
    if (keptLevel !== undefined) this.table(PERMISSION_PREFIX).create({ bizType, bizId: record.id, userId: record.ownerUserId, level: keptLevel });
  }

  /** Owner and log of a record handed to `newOwner`, read before the hand-over. */
  noteTransfer(identity: Identity, bizType: number, prefix: string, noun: string, record: Row, newOwner: number): void {
    this.table(prefix).patch(record.id, { ownerUserId: newOwner, updateTime: Date.now() });
    this.log(identity, bizType, record.id, `将${noun}从【${personOf(this.state, record.ownerUserId).nickname}】转移给【${personOf(this.state, newOwner).nickname}】`);
  }

  /** A transfer request on a record of `prefix` (its `noun` names it in the log): hand-over, new owner, log entry. */
  transferRecord(identity: Identity, bizType: number, prefix: string, noun: string, body: Record<string, unknown>): void {
    const records = this.table(prefix);
    const record = records.get(idOf(body.id, 'id'));
    const newOwner = idOf(body.newOwnerUserId, 'newOwnerUserId');
    this.transfer(identity, bizType, record, newOwner, body.oldOwnerPermissionLevel);
    this.noteTransfer(identity, bizType, prefix, noun, record, newOwner);
  }

  log(identity: Identity, bizType: number, bizId: number, action: string): void {
    this.table(OPERATE_LOG_PREFIX).create({ bizType, bizId, userType: 2, userName: identity.account?.nickname ?? '', action });
  }

  /** Ids of records of a kind where the user is a member but not the owner. */
  memberOf(bizType: number, userId: number): Set<number> {
    return new Set(
      this.table(PERMISSION_PREFIX).all()
        .filter((m) => m.bizType === bizType && m.userId === userId && m.level !== LEVEL.owner)
        .map((m) => Number(m.bizId)),
    );
  }

  /** Users in the departments the user leads (and below them), the user excluded. */
  subordinatesOf(userId: number): Set<number> {
    const depts = this.table('/system/dept').all();
    const led = new Set(depts.filter((d) => d.leaderUserId === userId).map((d) => d.id));
    for (let grew = true; grew; ) {
      grew = false;
      for (const d of depts) if (!led.has(d.id) && led.has(Number(d.parentId))) { led.add(d.id); grew = true; }
    }
    return new Set(this.table('/system/user').all().filter((u) => u.id !== userId && led.has(Number(u.deptId))).map((u) => u.id));
  }

  /** The rows of a scene: "1" the user's own, "2" where a member, "3" owned by subordinates. */
  scene(rows: Row[], bizType: number, userId: number, sceneType: string | undefined): Row[] {
    if (sceneType === undefined || sceneType === '') return rows;
    if (sceneType === '1') return rows.filter((r) => r.ownerUserId === userId);
    if (sceneType === '2') { const ids = this.memberOf(bizType, userId); return rows.filter((r) => ids.has(r.id)); }
    if (sceneType === '3') { const ids = this.subordinatesOf(userId); return rows.filter((r) => ids.has(Number(r.ownerUserId))); }
    return refuse(CONSOLE_CODES.invalid, `场景类型 sceneType 应为 1、2 或 3，收到 ${sceneType}`);
  }
}

/** The level an old owner keeps after a transfer: read or write, none when left empty. */
export function keptLevelOf(value: unknown): number | undefined {
  if (value === undefined || value === null || value === '') return undefined;
  if (Number(value) !== LEVEL.read && Number(value) !== LEVEL.write) refuse(CONSOLE_CODES.invalid, '老负责人权限级别应为只读或读写');
  return Number(value);
}

export function pageOf(ctx: RequestContext, rows: Row[], decorate: (row: Row) => Record<string, unknown>) {
  const pageNo = Number(ctx.query('pageNo') ?? 1) || 1;
  const pageSize = Number(ctx.query('pageSize') ?? 10) || 10;
  const first = (pageNo - 1) * pageSize;
  return { list: rows.slice(first, first + pageSize).map(decorate), total: rows.length };
}

function productRoutes(state: ServerState, book: CrmBook): Route[] {
  const products = () => book.table(PRODUCT_PREFIX);
  const categoryName = (id: unknown) => String(book.table(CATEGORY_PREFIX).find((c) => c.id === Number(id))?.name ?? '');
  const decorate = (row: Row) => ({ ...withPeople(state, row), categoryName: categoryName(row.categoryId) });
  return [
    route('GET', `${PRODUCT_PREFIX}/page`, (ctx) => {
      caller(state, ctx, 'crm:product:query');
      return ok(pageOf(ctx, products().filtered(ctx), decorate));
    }),
    route('GET', `${PRODUCT_PREFIX}/get`, (ctx) => {
      caller(state, ctx, 'crm:product:query');
      return ok(decorate(products().get(idOf(ctx.query('id'), 'id'))));
    }),
    // Products on sale, for the product lines of opportunities and contracts.
    route('GET', `${PRODUCT_PREFIX}/simple-list`, (ctx) => {
      identify(state, ctx);
      return ok(products().all().filter((p) => String(p.status) === '1').map((p) => ({ id: p.id, name: p.name, no: p.no, unit: p.unit, price: p.price })));
    }),
    route('POST', `${PRODUCT_PREFIX}/create`, (ctx) => {
      const identity = caller(state, ctx, 'crm:product:create');
      const id = products().create({ ...bodyOf(ctx), id: undefined, creator: identity.userId });
      book.addOwner(BIZ_TYPE.product, id, products().get(id).ownerUserId);
      book.log(identity, BIZ_TYPE.product, id, '创建了产品');
      return ok(id);
    }),
    // The owner is fixed once the product exists (products are not transferred).
    route('PUT', `${PRODUCT_PREFIX}/update`, (ctx) => {
      const identity = caller(state, ctx, 'crm:product:update');
      const body = bodyOf(ctx);
      const existing = products().get(idOf(body.id, 'id'));
      products().update({ ...body, ownerUserId: existing.ownerUserId, creator: existing.creator });
      products().patch(existing.id, { updateTime: Date.now() });
      book.log(identity, BIZ_TYPE.product, existing.id, '修改了产品');
      return ok(true);
    }),
  ];
}

/** Categories have two levels: a parent is a top-level category other than the category itself. */
function checkCategoryParent(book: CrmBook, body: Record<string, unknown>, ownId: number | undefined): void {
  const parentId = Number(body.parentId ?? 0);
  if (!Number.isInteger(parentId) || parentId === 0) return;
  if (ownId !== undefined && parentId === ownId) refuse(CONSOLE_CODES.invalid, '不能设置自己为父分类');
  const categories = book.table(CATEGORY_PREFIX);
  const parent = categories.find((c) => c.id === parentId);
  if (!parent) refuse(CONSOLE_CODES.invalid, '父级分类不存在');
  if (Number(parent.parentId) !== 0) refuse(CONSOLE_CODES.invalid, '父级分类不能是二级分类');
  if (ownId !== undefined && categories.find((c) => Number(c.parentId) === ownId)) refuse(CONSOLE_CODES.invalid, '存在子分类，不能设置父级分类');
}

function categoryRoutes(state: ServerState, book: CrmBook): Route[] {
  return [
    route('POST', `${CATEGORY_PREFIX}/create`, (ctx) => {
      caller(state, ctx, 'crm:product-category:create');
      const body = bodyOf(ctx);
      checkCategoryParent(book, body, undefined);
      return ok(book.table(CATEGORY_PREFIX).create({ ...body, id: undefined }));
    }),
    route('PUT', `${CATEGORY_PREFIX}/update`, (ctx) => {
      caller(state, ctx, 'crm:product-category:update');
      const body = bodyOf(ctx);
      checkCategoryParent(book, body, idOf(body.id, 'id'));
      book.table(CATEGORY_PREFIX).update(body);
      return ok(true);
    }),
  ];
}

function clueRoutes(state: ServerState, book: CrmBook): Route[] {
  const clues = () => book.table(CLUE_PREFIX);
  const decorate = (row: Row) => ({ ...withPeople(state, row), areaName: areaNameOf(row.areaId) });
  return [
    route('GET', `${CLUE_PREFIX}/page`, (ctx) => {
      const identity = caller(state, ctx, 'crm:clue:query');
      return ok(pageOf(ctx, todoRows(ctx, book.scene(clues().filtered(ctx), BIZ_TYPE.clue, identity.userId, ctx.query('sceneType')), Date.now()), decorate));
    }),
    // The signed-in user's clues still to convert that were never followed up.
    route('GET', `${CLUE_PREFIX}/follow-count`, (ctx) => {
      const identity = caller(state, ctx, 'crm:clue:query');
      return ok(clues().all().filter((c) => Number(c.ownerUserId) === identity.userId && c.transformStatus !== true && !followedUp(c)).length);
    }),
    route('GET', `${CLUE_PREFIX}/get`, (ctx) => {
      caller(state, ctx, 'crm:clue:query');
      return ok(decorate(clues().get(idOf(ctx.query('id'), 'id'))));
    }),
    route('POST', `${CLUE_PREFIX}/create`, (ctx) => {
      const identity = caller(state, ctx, 'crm:clue:create');
      // A new clue is never converted yet, whatever the form sent.
      const id = clues().create({ ...bodyOf(ctx), id: undefined, transformStatus: false, customerId: null, creator: identity.userId });
      book.addOwner(BIZ_TYPE.clue, id, clues().get(id).ownerUserId);
      book.log(identity, BIZ_TYPE.clue, id, '创建了线索');
      return ok(id);
    }),
    route('PUT', `${CLUE_PREFIX}/update`, (ctx) => {
      const identity = caller(state, ctx, 'crm:clue:update');
      const body = bodyOf(ctx);
      const existing = clues().get(idOf(body.id, 'id'));
      const level = book.levelOf(identity, BIZ_TYPE.clue, existing.id);
      if (level !== LEVEL.owner && level !== LEVEL.write) refuse(CONSOLE_CODES.forbidden, '没有修改该线索的权限');
      // Conversion happens by its own call only.
      clues().update({ ...body, transformStatus: existing.transformStatus, customerId: existing.customerId, creator: existing.creator });
      clues().patch(existing.id, { updateTime: Date.now() });
      book.setOwner(BIZ_TYPE.clue, existing.id, clues().get(existing.id).ownerUserId);
      book.log(identity, BIZ_TYPE.clue, existing.id, '修改了线索');
      return ok(true);
    }),
    route('PUT', `${CLUE_PREFIX}/transfer`, (ctx) => {
      book.transferRecord(caller(state, ctx, 'crm:clue:update'), BIZ_TYPE.clue, CLUE_PREFIX, '线索', bodyOf(ctx));
      return ok(true);
    }),
    route('PUT', `${CLUE_PREFIX}/transform`, (ctx) => {
      const identity = caller(state, ctx, 'crm:clue:update');
      const clue = clues().get(idOf(ctx.query('id'), 'id'));
      if (book.levelOf(identity, BIZ_TYPE.clue, clue.id) !== LEVEL.owner) refuse(CONSOLE_CODES.forbidden, '只有线索的负责人可以转化线索');
      if (clue.transformStatus === true) refuse(CONSOLE_CODES.invalid, `线索【${String(clue.name)}】已经转化过了，请勿重复转化`);
      const { id: clueId, transformStatus: _t, customerId: _c, createTime: _ct, ...shared } = clue;
      const customerId = book.table(CUSTOMER_PREFIX).create({ ...shared, clueId, creator: identity.userId, lockStatus: false, dealStatus: false });
      clues().patch(clueId, { transformStatus: true, customerId, updateTime: Date.now() });
      book.addOwner(BIZ_TYPE.customer, customerId, clue.ownerUserId);
      book.log(identity, BIZ_TYPE.clue, clueId, `将线索转化为客户【${String(clue.name)}】`);
      book.log(identity, BIZ_TYPE.customer, customerId, `由线索【${String(clue.name)}】转化而来`);
      return ok(true);
    }),
  ];
}

function teamRoutes(state: ServerState, book: CrmBook): Route[] {
  return [
    route('GET', `${PERMISSION_PREFIX}/list`, (ctx) => {
      identify(state, ctx);
      const members = book.team(idOf(ctx.query('bizType'), 'bizType'), idOf(ctx.query('bizId'), 'bizId'));
      return ok(members.map((m) => {
        const person = personOf(state, m.userId);
        return { ...m, nickname: person.nickname, deptName: person.deptName, postNames: postNamesOf(state, m.userId) };
      }));
    }),
    // The owner adds members with read or write rights; a user already in the team is refused.
    route('POST', `${PERMISSION_PREFIX}/create`, (ctx) => {
      const identity = identify(state, ctx);
      const body = bodyOf(ctx);
      const bizType = idOf(body.bizType, 'bizType');
      const bizId = idOf(body.bizId, 'bizId');
      const userId = idOf(body.userId, 'userId');
      const level = Number(body.level);
      if (level !== LEVEL.read && level !== LEVEL.write) refuse(CONSOLE_CODES.invalid, '权限级别应为只读或读写');
      if (book.levelOf(identity, bizType, bizId) !== LEVEL.owner) refuse(CONSOLE_CODES.forbidden, '只有负责人可以添加团队成员');
      if (book.team(bizType, bizId).some((m) => m.userId === userId)) refuse(CONSOLE_CODES.invalid, `${personOf(state, userId).nickname}已经是团队成员`);
      // A customer's new member may join its contacts, opportunities and contracts too.
      const kinds = bizType === BIZ_TYPE.customer ? linkedKindsOf(body.toBizTypes) : [];
      const id = book.table(PERMISSION_PREFIX).create({ bizType, bizId, userId, level });
      joinLinked(state, book, identity, bizId, kinds, userId, level);
      return ok(id);
    }),
    route('PUT', `${PERMISSION_PREFIX}/update`, (ctx) => {
      const identity = identify(state, ctx);
      const body = bodyOf(ctx);
      const level = Number(body.level);
      if (level !== LEVEL.read && level !== LEVEL.write) refuse(CONSOLE_CODES.invalid, '权限级别应为只读或读写');
      const ids = Array.isArray(body.ids) ? body.ids.map((id) => idOf(id, 'ids')) : [];
      if (ids.length === 0) refuse(CONSOLE_CODES.invalid, '缺少参数 ids');
      const team = book.table(PERMISSION_PREFIX);
      for (const id of ids) {
        const entry = team.get(id);
        if (entry.level === LEVEL.owner) refuse(CONSOLE_CODES.invalid, '负责人的权限级别不能修改');
        if (book.levelOf(identity, Number(entry.bizType), Number(entry.bizId)) !== LEVEL.owner) refuse(CONSOLE_CODES.forbidden, '只有负责人可以修改团队成员');
      }
      for (const id of ids) team.patch(id, { level });
      return ok(true);
    }),
    // Only the record's owner removes members; the owner's own entry stays.
    route('DELETE', `${PERMISSION_PREFIX}/delete`, (ctx) => {
      const identity = identify(state, ctx);
      const ids = idsOf(ctx.query('ids'));
      const team = book.table(PERMISSION_PREFIX);
      const entries = ids.map((id) => team.get(id));
      for (const entry of entries) {
        if (entry.level === LEVEL.owner) refuse(CONSOLE_CODES.invalid, '负责人不能被移除');
        if (book.levelOf(identity, Number(entry.bizType), Number(entry.bizId)) !== LEVEL.owner) refuse(CONSOLE_CODES.forbidden, '只有负责人可以移除团队成员');
      }
      team.deleteMany(ids);
      return ok(true);
    }),
    route('DELETE', `${PERMISSION_PREFIX}/delete-self`, (ctx) => {
      const identity = identify(state, ctx);
      const entry = book.table(PERMISSION_PREFIX).get(idOf(ctx.query('id'), 'id'));
      if (entry.userId !== identity.userId) refuse(CONSOLE_CODES.forbidden, '只能退出自己所在的团队');
      if (entry.level === LEVEL.owner) refuse(CONSOLE_CODES.invalid, '负责人不能退出团队');
      book.table(PERMISSION_PREFIX).delete(entry.id);
      return ok(true);
    }),
    route('GET', `${OPERATE_LOG_PREFIX}/page`, (ctx) => {
      identify(state, ctx);
      const bizType = idOf(ctx.query('bizType'), 'bizType');
      const bizId = idOf(ctx.query('bizId'), 'bizId');
      const list = book.table(OPERATE_LOG_PREFIX).all().filter((l) => l.bizType === bizType && l.bizId === bizId).sort((a, b) => b.id - a.id);
      return ok({ list, total: list.length });
    }),
  ];
}

/** The CRM's own endpoints, answered before the generic ones of its tables. */
export function crmRoutes(state: ServerState): Route[] {
  const book = new CrmBook(state);
  return [...productRoutes(state, book), ...categoryRoutes(state, book), ...clueRoutes(state, book), ...teamRoutes(state, book)];
}
