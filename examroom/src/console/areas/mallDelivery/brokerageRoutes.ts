import type { RequestContext, Route } from '../../../http/types.js';
import { refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { MAX_PAGE_SIZE, idOf, type QueryReader } from '../../table.js';
import type { Row } from '../../types.js';
import { body, isBlank, route } from './http.js';
import { BROKERAGE_USER, BROKERAGE_WITHDRAW } from './tables.js';

/** `BrokerageWithdrawStatusEnum`: only requests under audit may be approved or rejected. */
const WITHDRAW_AUDITING = 0;
const WITHDRAW_APPROVED = 10;
const WITHDRAW_REJECTED = 20;

function pageNumber(text: string | undefined, name: string, fallback: number): number {
  if (text === undefined || text === '') return fallback;
  if (!/^\d+$/.test(text)) refuse(CONSOLE_CODES.invalid, `参数 ${name} 应为整数，收到 ${text}`);
  return Number(text);
}

/** The query without the promoter fields, which the page answers by level itself. */
function withoutPromoter(ctx: RequestContext): QueryReader {
  const hidden = (name: string) => name === 'bindUserId' || name === 'level';
  return { query: (name) => (hidden(name) ? undefined : ctx.query(name)), queryAll: (name) => (hidden(name) ? [] : ctx.queryAll(name)) };
}

export function brokerageRoutes(state: ServerState): Route[] {
  const users = () => state.console.mustTable(BROKERAGE_USER);
  const withdrawals = () => state.console.mustTable(BROKERAGE_WITHDRAW);

  /** The users a promoter brought in: directly (level 1), through them (level 2), or both. */
  function promoted(promoterId: number, level: string | undefined): Set<number> {
    const all = users().all();
    const first = all.filter((u) => Number(u.bindUserId) === promoterId).map((u) => u.id);
    const second = all.filter((u) => first.includes(Number(u.bindUserId))).map((u) => u.id);
    if (level === '1') return new Set(first);
    if (level === '2') return new Set(second);
    if (isBlank(level)) return new Set([...first, ...second]);
    return refuse(CONSOLE_CODES.invalid, `推广等级应为 1 或 2，收到 ${level}`);
  }

  /** A promoter that may be bound: an existing brokerage user other than the user, and not below the user. */
  function promoterFor(userId: number, bindUserId: unknown): Row | undefined {
    if (isBlank(bindUserId)) return undefined;
    const promoterId = idOf(bindUserId, 'bindUserId');
    if (promoterId === userId) refuse(CONSOLE_CODES.invalid, '不能绑定自己为推广人');
    const promoter = users().find((u) => u.id === promoterId);
    if (!promoter) refuse(CONSOLE_CODES.notFound, '推广员不存在');
    if (promoter.brokerageEnabled !== true) refuse(CONSOLE_CODES.invalid, '推广员没有推广资格');
    for (let at: Row | undefined = promoter; at; at = users().find((u) => u.id === Number(at!.bindUserId))) {
      if (Number(at.bindUserId) === userId) refuse(CONSOLE_CODES.invalid, '不能绑定自己的下级为推广人');
    }
    return promoter;
  }

  return [
    route(state, 'GET', `${BROKERAGE_USER}/page`, 'trade:brokerage-user:query', (ctx) => {
      const pageNo = pageNumber(ctx.query('pageNo'), 'pageNo', 1);
      const pageSize = pageNumber(ctx.query('pageSize'), 'pageSize', 10);
      if (pageNo < 1 || pageSize < 1 || pageSize > MAX_PAGE_SIZE) refuse(CONSOLE_CODES.invalid, '分页参数无效');
      const promoterId = ctx.query('bindUserId');
      const admitted = isBlank(promoterId) ? undefined : promoted(idOf(promoterId, 'bindUserId'), ctx.query('level'));
      const rows = users().filtered(withoutPromoter(ctx)).filter((u) => !admitted || admitted.has(u.id));
      return { list: rows.slice((pageNo - 1) * pageSize, pageNo * pageSize), total: rows.length };
    }),
    // A member who is no brokerage user is nothing, as the look-ups of the brokerage dialogs expect.
    route(state, 'GET', `${BROKERAGE_USER}/get`, 'trade:brokerage-user:query', (ctx) =>
      users().find((u) => u.id === idOf(ctx.query('id'), 'id')) ?? null),
    route(state, 'POST', `${BROKERAGE_USER}/create`, 'trade:brokerage-user:create', (ctx) => {
      const input = body(ctx);
      const userId = idOf(input.userId, 'userId');
      const member = state.console.mustTable('/member/user').find((m) => m.id === userId);
      if (!member) refuse(CONSOLE_CODES.notFound, '用户不存在');
      if (users().find((u) => u.id === userId)) refuse(CONSOLE_CODES.duplicate, '该用户已是分销用户');
      const promoter = promoterFor(userId, input.bindUserId);
      const now = Date.now();
      return users().create({
        avatar: member.avatar ?? '', nickname: member.nickname, brokerageEnabled: true, brokerageTime: now,
        bindUserId: promoter?.id ?? null, bindUserTime: promoter ? now : null, brokerageUserCount: 0, brokerageOrderCount: 0,
        brokerageOrderPrice: 0, withdrawPrice: 0, withdrawCount: 0, price: 0, frozenPrice: 0,
      }, now, userId);
    }),
    route(state, 'PUT', `${BROKERAGE_USER}/update-bind-user`, 'trade:brokerage-user:update-bind-user', (ctx) => {
      const input = body(ctx);
      const user = users().get(idOf(input.id, 'id'));
      if (isBlank(input.bindUserId)) refuse(CONSOLE_CODES.invalid, '推广员人不能为空');
      const promoter = promoterFor(user.id, input.bindUserId)!;
      users().patch(user.id, { bindUserId: promoter.id, bindUserTime: Date.now() });
      return true;
    }),
    route(state, 'PUT', `${BROKERAGE_USER}/clear-bind-user`, 'trade:brokerage-user:clear-bind-user', (ctx) => {
      const user = users().get(idOf(body(ctx).id, 'id'));
      users().patch(user.id, { bindUserId: null, bindUserTime: null });
      return true;
    }),
    route(state, 'PUT', `${BROKERAGE_USER}/update-brokerage-enable`, 'trade:brokerage-user:update-bind-user', (ctx) => {
      const input = body(ctx);
      const user = users().get(idOf(input.id, 'id'));
      if (typeof input.enabled !== 'boolean') refuse(CONSOLE_CODES.invalid, '推广资格应为 true 或 false');
      users().patch(user.id, { brokerageEnabled: input.enabled, brokerageTime: input.enabled ? Date.now() : user.brokerageTime });
      return true;
    }),
    route(state, 'PUT', `${BROKERAGE_WITHDRAW}/approve`, 'trade:brokerage-withdraw:audit', (ctx) => {
      const request = withdrawals().get(idOf(ctx.query('id'), 'id'));
      if (request.status !== WITHDRAW_AUDITING) refuse(CONSOLE_CODES.invalid, '提现申请不处于审核中，无法审核');
      withdrawals().patch(request.id, { status: WITHDRAW_APPROVED, auditTime: Date.now(), auditReason: '' });
      return true;
    }),
    route(state, 'PUT', `${BROKERAGE_WITHDRAW}/reject`, 'trade:brokerage-withdraw:audit', (ctx) => {
      const input = body(ctx);
      const request = withdrawals().get(idOf(input.id, 'id'));
      if (typeof input.auditReason !== 'string' || input.auditReason.trim() === '') refuse(CONSOLE_CODES.invalid, '驳回原因不能为空');
      if (request.status !== WITHDRAW_AUDITING) refuse(CONSOLE_CODES.invalid, '提现申请不处于审核中，无法审核');
      withdrawals().patch(request.id, { status: WITHDRAW_REJECTED, auditTime: Date.now(), auditReason: input.auditReason.trim() });
      return true;
    }),
  ];
}
