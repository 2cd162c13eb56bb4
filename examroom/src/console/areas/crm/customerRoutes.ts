import type { Route } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { identify, type Identity } from '../../identity.js';
import { idOf, idsOf } from '../../table.js';
import type { Row } from '../../types.js';
import { CUSTOMER_PREFIX } from './clues.js';
import { LIMIT_CONFIG_PREFIX, LIMIT_TYPE, POOL_CONFIG_PREFIX } from './customers.js';
import { areaNameOf, personOf, withPeople } from './people.js';
import { carryLinked, linkedKindsOf } from './customerLinks.js';
import { bodyOf, caller, CrmBook, keptLevelOf, pageOf, route } from './routes.js';
import { BIZ_TYPE, LEVEL, PERMISSION_PREFIX } from './team.js';
import { contactStatusOf, followedUp, todoRows } from './todo.js';

const DAY = 86_400_000;
const inPool = (row: Row) => row.ownerUserId === null || row.ownerUserId === undefined || Number(row.ownerUserId) === 0;

/** Days left before the pool rules move a customer into the pool; null when no rule applies. */
function poolDayOf(row: Row, rules: Row | undefined, now: number): number | null {
  if (!rules?.enabled || inPool(row) || row.lockStatus === true || row.dealStatus === true) return null;
  const since = (time: unknown) => Math.floor((now - Number(time)) / DAY);
  const contact = Number(rules.contactExpireDays) - since(row.contactLastTime ?? row.createTime);
  const deal = Number(rules.dealExpireDays) - since(row.createTime);
  return Math.max(0, Math.min(contact, deal));
}

/** The customer rules of ownership: claims, hand-outs and locks within each person's limits. */
export class CustomerDesk {
  constructor(private readonly state: ServerState, private readonly book: CrmBook) {}

  customers() {
    return this.book.table(CUSTOMER_PREFIX);
  }

  poolRules(): Row | undefined {
    return this.book.table(POOL_CONFIG_PREFIX).all()[0];
  }

  decorate(row: Row, now = Date.now()): Record<string, unknown> {
    return { ...withPeople(this.state, row), areaName: areaNameOf(row.areaId), poolDay: poolDayOf(row, this.poolRules(), now) };
  }

  /** The limit rules of a kind that name the user or the user's department. */
  rulesFor(userId: number, type: number): Row[] {
    const deptId = Number(this.book.table('/system/user').find((u) => u.id === userId)?.deptId);
    return this.book.table(LIMIT_CONFIG_PREFIX).all().filter((rule) => Number(rule.type) === type
      && ((rule.userIds as unknown[]).map(Number).includes(userId) || (rule.deptIds as unknown[]).map(Number).includes(deptId)));
  }

  /** Refuses when `userId` taking `more` customers would pass an owned-customers limit. */
  checkOwnedLimit(userId: number, more: number): void {
    const owned = this.customers().all().filter((c) => Number(c.ownerUserId) === userId);
    for (const rule of this.rulesFor(userId, LIMIT_TYPE.quantity)) {
      const counted = owned.filter((c) => rule.dealCountEnabled === true || c.dealStatus !== true).length;
      if (counted + more > Number(rule.maxCount)) {
        refuse(CONSOLE_CODES.invalid, `${personOf(this.state, userId).nickname}拥有的客户数已达上限（${String(rule.maxCount)} 个），不能再增加客户`);
      }
    }
  }

  checkLockLimit(userId: number): void {
    const locked = this.customers().all().filter((c) => Number(c.ownerUserId) === userId && c.lockStatus === true).length;
    for (const rule of this.rulesFor(userId, LIMIT_TYPE.lock)) {
      if (locked + 1 > Number(rule.maxCount)) {
        refuse(CONSOLE_CODES.invalid, `${personOf(this.state, userId).nickname}锁定的客户数已达上限（${String(rule.maxCount)} 个），不能再锁定客户`);
      }
    }
  }

  requireLevel(identity: Identity, customer: Row, levels: number[], what: string): void {
    const level = this.book.levelOf(identity, BIZ_TYPE.customer, customer.id);
    if (level === undefined || !levels.includes(level)) refuse(CONSOLE_CODES.forbidden, `没有${what}客户【${String(customer.name)}】的权限`);
  }

  /** Gives pool customers to `userId` as their owner. */
  hand(identity: Identity, ids: number[], userId: number, verb: string): void {
    if (ids.length === 0) refuse(CONSOLE_CODES.invalid, `请选择要${verb}的客户`);
    const picked = ids.map((id) => this.customers().get(id));
    for (const customer of picked) if (!inPool(customer)) refuse(CONSOLE_CODES.invalid, `客户【${String(customer.name)}】已有负责人，不能${verb}`);
    this.checkOwnedLimit(userId, picked.length);
    for (const customer of picked) {
      this.customers().patch(customer.id, { ownerUserId: userId, updateTime: Date.now() });
      this.book.setOwner(BIZ_TYPE.customer, customer.id, userId);
      this.book.log(identity, BIZ_TYPE.customer, customer.id, `${verb}客户给【${personOf(this.state, userId).nickname}】`);
    }
  }

  /** Whether the reminder of the pool rules applies: the customer goes to the pool within the reminder days. */
  soonInPool(row: Row, now: number): boolean {
    const rules = this.poolRules();
    const days = poolDayOf(row, rules, now);
    return rules?.notifyEnabled === true && days !== null && days <= Number(rules.notifyDays);
  }

  putIntoPool(identity: Identity, customer: Row): void {
    if (inPool(customer)) refuse(CONSOLE_CODES.invalid, `客户【${String(customer.name)}】已经在公海`);
    this.requireLevel(identity, customer, [LEVEL.owner], '放入公海');
    if (customer.lockStatus === true) refuse(CONSOLE_CODES.invalid, `客户【${String(customer.name)}】已锁定，不能放入公海`);
    this.customers().patch(customer.id, { ownerUserId: null, updateTime: Date.now() });
    const team = this.book.table(PERMISSION_PREFIX);
    team.deleteMany(this.book.team(BIZ_TYPE.customer, customer.id).map((m) => m.id));
    this.book.log(identity, BIZ_TYPE.customer, customer.id, '将客户放入公海');
  }
}

function booleanOf(name: string, value: unknown): boolean {
  if (value === true || value === 'true') return true;
  if (value === false || value === 'false') return false;
  return refuse(CONSOLE_CODES.invalid, `${name} 应为 true 或 false`);
}

/** The signed-in user's to-do counts of customers. */
function countRoutes(state: ServerState, desk: CustomerDesk): Route[] {
  const mine = (userId: number) => desk.customers().all().filter((row) => !inPool(row) && Number(row.ownerUserId) === userId);
  const count = (path: string, keep: (row: Row, now: number) => boolean) => route('GET', `${CUSTOMER_PREFIX}/${path}`, (ctx) => {
    const identity = caller(state, ctx, 'crm:customer:query');
    const now = Date.now();
    return ok(mine(identity.userId).filter((row) => keep(row, now)).length);
  });
  return [
    count('today-contact-count', (row, now) => contactStatusOf(row, now) === 1),
    count('follow-count', (row) => !followedUp(row)),
    count('put-pool-remind-count', (row, now) => desk.soonInPool(row, now)),
  ];
}

function customerRoutes(state: ServerState, book: CrmBook, desk: CustomerDesk): Route[] {
  const customers = () => desk.customers();
  return [
    // The pool list (pool=true) lists customers without an owner; the others list a scene's owned ones.
    route('GET', `${CUSTOMER_PREFIX}/page`, (ctx) => {
      const identity = caller(state, ctx, 'crm:customer:query');
      const pool = ctx.query('pool') === 'true';
      const rows = customers().filtered(ctx).filter((row) => inPool(row) === pool);
      const now = Date.now();
      const listed = pool ? rows : book.scene(rows, BIZ_TYPE.customer, identity.userId, ctx.query('sceneType'));
      return ok(pageOf(ctx, todoRows(ctx, listed, now), (row) => desk.decorate(row, now)));
    }),
    // Owned customers the pool rules will soon take (within the reminder days), by scene.
    route('GET', `${CUSTOMER_PREFIX}/put-pool-remind-page`, (ctx) => {
      const identity = caller(state, ctx, 'crm:customer:query');
      const now = Date.now();
      const rows = book.scene(customers().filtered(ctx).filter((row) => !inPool(row)), BIZ_TYPE.customer, identity.userId, ctx.query('sceneType'));
      return ok(pageOf(ctx, rows.filter((row) => desk.soonInPool(row, now)), (row) => desk.decorate(row, now)));
    }),
    ...countRoutes(state, desk),
    route('GET', `${CUSTOMER_PREFIX}/get`, (ctx) => {
      caller(state, ctx, 'crm:customer:query');
      return ok(desk.decorate(customers().get(idOf(ctx.query('id'), 'id'))));
    }),
    route('GET', `${CUSTOMER_PREFIX}/simple-list`, (ctx) => {
      identify(state, ctx);
      return ok(customers().all().filter((c) => !inPool(c)).map((c) => ({ id: c.id, name: c.name })));
    }),
    route('POST', `${CUSTOMER_PREFIX}/create`, (ctx) => {
      const identity = caller(state, ctx, 'crm:customer:create');
      const id = customers().create({ ...bodyOf(ctx), id: undefined, lockStatus: false, dealStatus: false, clueId: null, creator: identity.userId });
      book.addOwner(BIZ_TYPE.customer, id, customers().get(id).ownerUserId);
      book.log(identity, BIZ_TYPE.customer, id, '创建了客户');
      return ok(id);
    }),
    route('PUT', `${CUSTOMER_PREFIX}/update`, (ctx) => {
      const identity = caller(state, ctx, 'crm:customer:update');
      const body = bodyOf(ctx);
      const existing = customers().get(idOf(body.id, 'id'));
      desk.requireLevel(identity, existing, [LEVEL.owner, LEVEL.write], '修改');
      // Lock and deal status change by their own calls; a pool customer stays in the pool.
      customers().update({ ...body, lockStatus: existing.lockStatus, dealStatus: existing.dealStatus, clueId: existing.clueId, creator: existing.creator,
        ownerUserId: inPool(existing) ? existing.ownerUserId : body.ownerUserId });
      customers().patch(existing.id, { updateTime: Date.now(), ...(inPool(existing) ? { ownerUserId: null } : {}) });
      if (!inPool(existing)) book.setOwner(BIZ_TYPE.customer, existing.id, customers().get(existing.id).ownerUserId);
      book.log(identity, BIZ_TYPE.customer, existing.id, '修改了客户');
      return ok(true);
    }),
    route('PUT', `${CUSTOMER_PREFIX}/update-deal-status`, (ctx) => {
      const identity = caller(state, ctx, 'crm:customer:update');
      const customer = customers().get(idOf(ctx.query('id'), 'id'));
      desk.requireLevel(identity, customer, [LEVEL.owner, LEVEL.write], '修改');
      const dealStatus = booleanOf('dealStatus', ctx.query('dealStatus'));
      customers().patch(customer.id, { dealStatus, updateTime: Date.now() });
      book.log(identity, BIZ_TYPE.customer, customer.id, `更新成交状态为【${dealStatus ? '已成交' : '未成交'}】`);
      return ok(true);
    }),
    route('PUT', `${CUSTOMER_PREFIX}/lock`, (ctx) => {
      const identity = caller(state, ctx, 'crm:customer:update');
      const body = bodyOf(ctx);
      const customer = customers().get(idOf(body.id, 'id'));
      const lockStatus = booleanOf('lockStatus', body.lockStatus);
      desk.requireLevel(identity, customer, [LEVEL.owner], lockStatus ? '锁定' : '解锁');
      if (lockStatus && customer.lockStatus !== true) desk.checkLockLimit(Number(customer.ownerUserId));
      customers().patch(customer.id, { lockStatus, updateTime: Date.now() });
      book.log(identity, BIZ_TYPE.customer, customer.id, lockStatus ? '锁定了客户' : '解锁了客户');
      return ok(true);
    }),
    // Claim: the caller takes the pool customers named in `ids` (comma-joined).
    route('PUT', `${CUSTOMER_PREFIX}/receive`, (ctx) => {
      const identity = caller(state, ctx, 'crm:customer:update');
      desk.hand(identity, idsOf(ctx.query('ids')), identity.userId, '领取');
      return ok(true);
    }),
    route('PUT', `${CUSTOMER_PREFIX}/distribute`, (ctx) => {
      const identity = caller(state, ctx, 'crm:customer:distribute');
      const body = bodyOf(ctx);
      const ids = Array.isArray(body.ids) ? body.ids.map((id) => idOf(id, 'ids')) : refuse(CONSOLE_CODES.invalid, '缺少参数 ids');
      const ownerUserId = idOf(body.ownerUserId, 'ownerUserId');
      if (!book.table('/system/user').find((u) => u.id === ownerUserId)) refuse(CONSOLE_CODES.invalid, '负责人不存在');
      desk.hand(identity, ids, ownerUserId, '分配');
      return ok(true);
    }),
    // The old owner's contacts, opportunities and contracts of the customer follow it as `toBizTypes` asks.
    route('PUT', `${CUSTOMER_PREFIX}/transfer`, (ctx) => {
      const identity = caller(state, ctx, 'crm:customer:update');
      const body = bodyOf(ctx);
      const customer = customers().get(idOf(body.id, 'id'));
      const newOwner = idOf(body.newOwnerUserId, 'newOwnerUserId');
      if (!book.table('/system/user').find((u) => u.id === newOwner)) refuse(CONSOLE_CODES.invalid, '新负责人不存在');
      const kinds = linkedKindsOf(body.toBizTypes);
      desk.checkOwnedLimit(newOwner, 1);
      book.transfer(identity, BIZ_TYPE.customer, customer, newOwner, body.oldOwnerPermissionLevel);
      book.noteTransfer(identity, BIZ_TYPE.customer, CUSTOMER_PREFIX, '客户', customer, newOwner);
      carryLinked(state, book, identity, customer, kinds, newOwner, keptLevelOf(body.oldOwnerPermissionLevel));
      return ok(true);
    }),
    route('PUT', `${CUSTOMER_PREFIX}/put-pool`, (ctx) => {
      const identity = caller(state, ctx, 'crm:customer:update');
      desk.putIntoPool(identity, customers().get(idOf(ctx.query('id'), 'id')));
      return ok(true);
    }),
  ];
}

/** Whole days above zero, or a refusal naming the field. */
function days(value: unknown, label: string): number {
  const n = Number(value);
  if (value === null || value === undefined || value === '' || !Number.isInteger(n) || n < 1) refuse(CONSOLE_CODES.invalid, `${label}应为大于 0 的整数`);
  return n;
}

function poolConfigRoutes(state: ServerState, book: CrmBook, desk: CustomerDesk): Route[] {
  return [
    route('GET', `${POOL_CONFIG_PREFIX}/get`, (ctx) => {
      caller(state, ctx, 'crm:customer-pool-config:query');
      return ok(desk.poolRules() ?? null);
    }),
    // Rules that are off carry no day counts; a reminder needs its days.
    route('PUT', `${POOL_CONFIG_PREFIX}/save`, (ctx) => {
      caller(state, ctx, 'crm:customer-pool-config:update');
      const body = bodyOf(ctx);
      if (body.enabled === undefined || body.enabled === null) refuse(CONSOLE_CODES.invalid, '是否启用客户公海不能为空');
      const enabled = booleanOf('enabled', body.enabled);
      const notifyEnabled = enabled && body.notifyEnabled !== undefined && body.notifyEnabled !== null && booleanOf('notifyEnabled', body.notifyEnabled);
      const rules = {
        enabled,
        contactExpireDays: enabled ? days(body.contactExpireDays, '未跟进天数') : null,
        dealExpireDays: enabled ? days(body.dealExpireDays, '未成交天数') : null,
        notifyEnabled,
        notifyDays: notifyEnabled ? days(body.notifyDays, '提前提醒天数') : null,
      };
      const table = book.table(POOL_CONFIG_PREFIX);
      const existing = desk.poolRules();
      if (existing) table.patch(existing.id, rules);
      else table.create(rules);
      return ok(true);
    }),
  ];
}

function limitConfigRoutes(state: ServerState, book: CrmBook): Route[] {
  const rules = () => book.table(LIMIT_CONFIG_PREFIX);
  const decorate = (rule: Row) => {
    const users = (rule.userIds as unknown[]).map((id) => ({ id: Number(id), nickname: personOf(state, id).nickname }));
    const depts = (rule.deptIds as unknown[]).map((id) => ({ id: Number(id), name: String(book.table('/system/dept').find((d) => d.id === Number(id))?.name ?? '') }));
    return { ...rule, users, depts };
  };
  return [
    route('GET', `${LIMIT_CONFIG_PREFIX}/page`, (ctx) => {
      caller(state, ctx, 'crm:customer-limit-config:query');
      const type = idOf(ctx.query('type'), 'type');
      if (type !== LIMIT_TYPE.quantity && type !== LIMIT_TYPE.lock) refuse(CONSOLE_CODES.invalid, '规则类型应为 1 或 2');
      return ok(pageOf(ctx, rules().filtered(ctx), decorate));
    }),
    route('GET', `${LIMIT_CONFIG_PREFIX}/get`, (ctx) => {
      caller(state, ctx, 'crm:customer-limit-config:query');
      return ok(decorate(rules().get(idOf(ctx.query('id'), 'id'))));
    }),
  ];
}

/** Customer, pool and limit endpoints. */
export function crmCustomerRoutes(state: ServerState): Route[] {
  const book = new CrmBook(state);
  const desk = new CustomerDesk(state, book);
  return [...customerRoutes(state, book, desk), ...poolConfigRoutes(state, book, desk), ...limitConfigRoutes(state, book)];
}
