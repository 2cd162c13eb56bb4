import type { RequestContext, Route } from '../../../http/types.js';
import { refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { consoleRoute as route, jsonBody as body } from '../../endpoints.js';
import { idOf, idsOf } from '../../table.js';
import type { Row } from '../../types.js';
import { COUPON, COUPON_TEMPLATE, REWARD_ACTIVITY } from './tables.js';

const TAKE_BY_ADMIN = 2;
const COUPON_UNUSED = 1;
const COUPON_USED = 2;
const STATUS_ENABLED = 0;
const STATUS_CLOSED = 1;
const CONDITION_AMOUNT = 10;

/** A list parameter as qs sends it (name[0], name[1], …) or repeated (name=…&name=…). */
function listParam(ctx: RequestContext, name: string): string[] {
  const indexed: string[] = [];
  for (let i = 0; ctx.query(`${name}[${i}]`) !== undefined; i++) indexed.push(ctx.query(`${name}[${i}]`)!);
  const values = indexed.length > 0 ? indexed : [...ctx.queryAll(name), ...ctx.queryAll(`${name}[]`)];
  return values.flatMap((v) => v.split(',')).filter((v) => v !== '');
}

function wholeNumber(value: unknown, label: string): number {
  if (typeof value !== 'number' || !Number.isInteger(value)) refuse(CONSOLE_CODES.invalid, `${label}必须是整数，收到 ${JSON.stringify(value)}`);
  return value;
}

/** Tiers as the server keeps them: money in whole fen, counts whole, coupon counts at least 1. */
function checkedRules(rules: unknown, conditionType: unknown): unknown[] {
  if (rules === undefined || rules === null) return [];
  if (!Array.isArray(rules)) return refuse(CONSOLE_CODES.invalid, '优惠规则应为列表');
  return rules.map((rule: unknown, i) => {
    if (!rule || typeof rule !== 'object') return refuse(CONSOLE_CODES.invalid, `第 ${i + 1} 个优惠规则无效`);
    const tier = rule as Record<string, unknown>;
    wholeNumber(tier.limit, Number(conditionType) === CONDITION_AMOUNT ? '优惠门槛(分)' : '优惠门槛(件)');
    wholeNumber(tier.discountPrice ?? 0, '优惠金额');
    wholeNumber(tier.point ?? 0, '赠送积分');
    const counts = (tier.giveCouponTemplateCounts ?? {}) as Record<string, unknown>;
    if (typeof counts !== 'object' || Array.isArray(counts)) refuse(CONSOLE_CODES.invalid, '赠送优惠券应为对象');
    for (const [templateId, count] of Object.entries(counts)) {
      if (wholeNumber(count, '赠送优惠券数量') < 1) refuse(CONSOLE_CODES.invalid, `优惠劵 ${templateId} 的赠送数量必须大于 0`);
    }
    return tier;
  });
}

export function mallCouponRoutes(state: ServerState): Route[] {
  const templates = () => state.console.mustTable(COUPON_TEMPLATE);
  const coupons = () => state.console.mustTable(COUPON);
  const rewards = () => state.console.mustTable(REWARD_ACTIVITY);
  const members = () => state.console.mustTable('/member/user');

  function saveReward(ctx: RequestContext, update: boolean): unknown {
    const input = body(ctx);
    const rules = checkedRules(input.rules, input.conditionType);
    if (update) {
      rewards().update({ ...input, rules });
      return true;
    }
    return rewards().create({ ...input, rules });
  }

  function send(template: Row, userIds: number[]): void {
    const total = Number(template.totalCount);
    const taken = Number(template.takeCount ?? 0);
    if (total !== -1 && taken + userIds.length > total) refuse(CONSOLE_CODES.invalid, `优惠劵「${String(template.name)}」剩余数量不足`);
    const now = Date.now();
    for (const userId of userIds) {
      const member = members().find((m) => m.id === userId);
      if (!member) refuse(CONSOLE_CODES.notFound, `会员不存在（编号 ${userId}）`);
    }
    for (const userId of userIds) {
      const member = members().get(userId);
      coupons().create({
        templateId: template.id, userId, nickname: member.nickname, name: template.name, productScope: template.productScope,
        discountType: template.discountType, discountPrice: template.discountPrice, discountPercent: template.discountPercent,
        takeType: TAKE_BY_ADMIN, status: COUPON_UNUSED, useTime: null,
      }, now);
    }
    templates().patch(template.id, { takeCount: taken + userIds.length });
  }

  return [
    route(state, 'GET', `${COUPON_TEMPLATE}/page`, 'promotion:coupon-template:query', (ctx) => {
      const takeTypes = listParam(ctx, 'canTakeTypes');
      return templates().page(ctx, (row) => takeTypes.length === 0 || takeTypes.includes(String(row.takeType)));
    }),
    route(state, 'GET', `${COUPON_TEMPLATE}/list`, 'promotion:coupon-template:query', (ctx) => {
      const ids = idsOf(ctx.query('ids'));
      return ids.map((id) => templates().find((t) => t.id === id)).filter((t): t is Row => t !== undefined);
    }),
    route(state, 'GET', `${COUPON}/page`, 'promotion:coupon:query', (ctx) => {
      const userIds = listParam(ctx, 'userIds');
      return coupons().page(ctx, (row) => userIds.length === 0 || userIds.includes(String(row.userId)));
    }),
    route(state, 'DELETE', `${COUPON}/delete`, 'promotion:coupon:delete', (ctx) => {
      const coupon = coupons().get(idOf(ctx.query('id'), 'id'));
      if (coupon.status === COUPON_USED) refuse(CONSOLE_CODES.invalid, '优惠劵已使用，无法回收');
      coupons().delete(coupon.id);
      return true;
    }),
    route(state, 'POST', `${COUPON}/send`, 'promotion:coupon:send', (ctx) => {
      const input = body(ctx);
      const template = templates().find((t) => t.id === idOf(input.templateId, 'templateId'));
      if (!template) return refuse(CONSOLE_CODES.notFound, '优惠劵模板不存在');
      if (Number(template.takeType) !== TAKE_BY_ADMIN) refuse(CONSOLE_CODES.invalid, '该优惠劵不能由商家发放');
      if (Number(template.status) !== STATUS_ENABLED) refuse(CONSOLE_CODES.invalid, '优惠劵模板已禁用');
      if (!Array.isArray(input.userIds) || input.userIds.length === 0) refuse(CONSOLE_CODES.invalid, '请选择要发送优惠券的用户');
      send(template, (input.userIds as unknown[]).map((id) => idOf(id, 'userIds')));
      return true;
    }),
    route(state, 'POST', `${REWARD_ACTIVITY}/create`, 'promotion:reward-activity:create', (ctx) => saveReward(ctx, false)),
    route(state, 'PUT', `${REWARD_ACTIVITY}/update`, 'promotion:reward-activity:update', (ctx) => saveReward(ctx, true)),
    route(state, 'PUT', `${REWARD_ACTIVITY}/close`, 'promotion:reward-activity:close', (ctx) => {
      const activity = rewards().get(idOf(ctx.query('id'), 'id'));
      if (Number(activity.status) === STATUS_CLOSED) refuse(CONSOLE_CODES.invalid, '活动已关闭，不能重复关闭');
      rewards().patch(activity.id, { status: STATUS_CLOSED });
      return true;
    }),
  ];
}
