import type { RequestContext, Route } from '../../../http/types.js';
import { refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { idOf, type ConsoleTable } from '../../table.js';
import type { Row } from '../../types.js';
import { consoleRoute, jsonBody as body, type Json } from '../../endpoints.js';

/** Point records written by a console change carry this business type (管理员修改). */
const POINT_BIZ_ADMIN = 2;

/** The member settings as saved; none until the first save, as on a fresh server. */
const settings = new WeakMap<ServerState, Json>();

function route(state: ServerState, method: string, path: string, right: string | undefined, handler: (ctx: RequestContext) => unknown): Route {
  return consoleRoute(state, method, path, right, handler);
}

/** A whole number as the server's integer field takes it; fractions and texts are refused. */
function integer(value: unknown, label: string): number {
  if (typeof value !== 'number' || !Number.isInteger(value)) refuse(CONSOLE_CODES.invalid, `${label}必须是整数，收到 ${JSON.stringify(value)}`);
  return value;
}

function names(state: ServerState, input: Json): Json {
  const tags = state.console.mustTable('/member/tag');
  const tagIds = Array.isArray(input.tagIds) ? input.tagIds.map((id) => idOf(id, 'tagIds')) : [];
  const groupId = input.groupId === null || input.groupId === undefined || input.groupId === '' ? null : idOf(input.groupId, 'groupId');
  return {
    tagIds,
    tagNames: tagIds.map((id) => String(tags.get(id).name)),
    groupId,
    groupName: groupId === null ? '' : String(state.console.mustTable('/member/group').get(groupId).name),
  };
}

function memberRoutes(state: ServerState): Route[] {
  const members = (): ConsoleTable => state.console.mustTable('/member/user');
  return [
    route(state, 'PUT', '/member/user/update', 'member:user:update', (ctx) => {
      const input = body(ctx);
      const existing = members().get(idOf(input.id, 'id'));
      // Points, level and experience change only through their own operations.
      const rest = { ...input };
      for (const field of ['point', 'totalPoint', 'levelId', 'levelName', 'experience']) delete rest[field];
      members().update({ ...existing, ...rest, ...names(state, input) });
      return true;
    }),
    route(state, 'PUT', '/member/user/update-level', 'member:user:update-level', (ctx) => {
      const input = body(ctx);
      const member = members().get(idOf(input.id, 'id'));
      if (typeof input.reason !== 'string' || input.reason.trim() === '') refuse(CONSOLE_CODES.invalid, '修改原因不能为空');
      const none = input.levelId === null || input.levelId === undefined || input.levelId === '' || input.levelId === 0;
      const level = none ? undefined : state.console.mustTable('/member/level').get(idOf(input.levelId, 'levelId'));
      members().patch(member.id, {
        levelId: level ? level.id : null,
        levelName: level ? String(level.name) : '',
        experience: level ? Math.max(Number(member.experience ?? 0), Number(level.experience ?? 0)) : member.experience,
      });
      return true;
    }),
    route(state, 'PUT', '/member/user/update-point', 'member:user:update-point', (ctx) => {
      const input = body(ctx);
      const member = members().get(idOf(input.id, 'id'));
      const change = integer(input.point, '变动积分');
      if (change === 0) refuse(CONSOLE_CODES.invalid, '变动积分不能为 0');
      const point = Number(member.point ?? 0) + change;
      if (point < 0) refuse(CONSOLE_CODES.invalid, '用户积分不足');
      const totalPoint = Number(member.totalPoint ?? 0) + Math.max(change, 0);
      members().patch(member.id, { point, totalPoint });
      state.console.mustTable('/member/point/record').create({
        userId: member.id, nickname: member.nickname, bizId: '', bizType: POINT_BIZ_ADMIN, title: '管理员修改',
        description: `管理员${change > 0 ? '增加' : '减少'} ${Math.abs(change)} 积分`, point: change, totalPoint: point,
      });
      return true;
    }),
    route(state, 'PUT', '/pay/wallet/update-balance', 'pay:wallet:update-balance', (ctx) => {
      const input = body(ctx);
      const userId = idOf(input.userId, 'userId');
      members().get(userId);
      const change = integer(input.balance, '变动余额');
      if (change === 0) refuse(CONSOLE_CODES.invalid, '变动余额不能为零');
      const wallets = state.console.mustTable('/pay/wallet');
      let wallet: Row | undefined = wallets.find((w) => w.userId === userId);
      if (!wallet) {
        const id = wallets.create({ userId, userType: 1, balance: 0, totalExpense: 0, totalRecharge: 0, freezePrice: 0 });
        wallet = wallets.get(id);
      }
      const balance = Number(wallet.balance ?? 0) + change;
      if (balance < 0) refuse(CONSOLE_CODES.invalid, '钱包余额不足');
      wallets.patch(wallet.id, { balance });
      state.console.mustTable('/pay/wallet-transaction').create({ walletId: wallet.id, title: '管理员修改余额', price: change, balance });
      return true;
    }),
  ];
}

const SETTING_NUMBERS: Array<[string, string]> = [
  ['pointTradeDeductUnitPrice', '积分抵扣'],
  ['pointTradeDeductMaxPrice', '积分抵扣最大值'],
  ['pointTradeGivePoint', '1 元赠送多少分'],
];

function configRoutes(state: ServerState): Route[] {
  return [
    route(state, 'GET', '/member/config/get', 'member:config:query', () => settings.get(state) ?? null),
    route(state, 'PUT', '/member/config/save', 'member:config:save', (ctx) => {
      const input = body(ctx);
      const saved: Json = { id: 1, pointTradeDeductEnable: input.pointTradeDeductEnable === true };
      for (const [field, label] of SETTING_NUMBERS) {
        const value = integer(input[field], label);
        if (value < 0) refuse(CONSOLE_CODES.invalid, `${label}不能小于 0`);
        saved[field] = value;
      }
      settings.set(state, saved);
      return true;
    }),
  ];
}

export function memberAreaRoutes(state: ServerState): Route[] {
  return [...memberRoutes(state), ...configRoutes(state)];
}
