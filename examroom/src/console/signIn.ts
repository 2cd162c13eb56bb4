import { refuse } from '../server/envelope.js';
import type { ServerState } from '../server/state.js';
import type { ConsoleAccount } from './accounts.js';
import { CONSOLE_CODES } from './codes.js';
import type { Identity } from './identity.js';
import { liveMenus, menusFor } from './menus/index.js';
import { socialType } from './social.js';
import { staffSignIn } from './staffAccounts.js';

export const USER_TABLE = '/system/user';

export const SIGN_IN_TEXTS = {
  badMobile: '手机号格式不正确',
  unknownMobile: '该手机号未注册',
  badSmsCode: '验证码不正确或已过期',
  socialUnbound: '该社交账号尚未绑定用户，请先登录后绑定',
  socialCode: '社交授权码无效或已使用，请重新授权',
  badRedirect: '重定向地址不在允许的范围内',
} as const;

/** The console account that a sign-in form names with its password, in the given school. */
export function accountSignIn(state: ServerState, tenantId: number, form: { username?: string; password?: string }): ConsoleAccount | undefined {
  const builtIn = state.console.accountByUsername(tenantId, form.username);
  // Staff made on the user page (and built-in accounts reset there) answer to their stored password.
  if (!builtIn || state.console.staffPasswords.has(builtIn.id)) return staffSignIn(state, tenantId, form.username, form.password);
  const account = builtIn;
  if (account.password !== form.password) return undefined;
  const row = state.console.mustTable(USER_TABLE).find((r) => r.id === account.id);
  // A user the console disabled cannot sign in.
  return row && String(row.status) === '1' ? undefined : account;
}

/** The permission info of a console account: rights, roles, the user card and its menu tree. */
export function accountPermissionInfo(state: ServerState, identity: Identity & { account: ConsoleAccount }): Record<string, unknown> {
  const { account } = identity;
  const row = state.console.mustTable(USER_TABLE).find((r) => r.id === account.id);
  return {
    permissions: [...account.permissions],
    roles: account.roles.map((r) => r.code),
    user: {
      id: account.id,
      avatar: String(row?.avatar ?? ''),
      nickname: String(row?.nickname ?? account.nickname),
      deptId: Number(row?.deptId ?? account.deptId),
      sex: String(row?.sex ?? account.sex),
    },
    menus: menusFor(account.permissions, liveMenus(state)),
  };
}

/** Checks the captcha proof of a form when the captcha is on; the proof is used up either way. */
export function requireCaptcha(state: ServerState, proof: unknown): void {
  if (!state.console.settings.captchaEnabled) return;
  const error = state.console.captcha.verifyProof(proof);
  if (error) refuse(CONSOLE_CODES.invalid, error);
}

export interface SocialBindForm {
  socialType?: unknown;
  socialCode?: unknown;
  socialState?: unknown;
}

/** A sign-in that carries a social authorisation binds that platform account to the user. */
export function bindSocialOnSignIn(state: ServerState, userId: number, form: SocialBindForm): void {
  if (form.socialType === undefined || form.socialType === null || form.socialType === '') return;
  bindSocialAccount(state, userId, form.socialType, form.socialCode, form.socialState);
}

/** Binds the platform account an unused authorisation code stands for to the user. */
export function bindSocialAccount(state: ServerState, userId: number, type: unknown, code: unknown, stateValue: unknown): void {
  const platform = socialType(type);
  const openid = state.console.social.use(platform, code, stateValue);
  if (openid === undefined) refuse(CONSOLE_CODES.invalid, SIGN_IN_TEXTS.socialCode);
  state.console.social.bind(platform, openid, userId);
}
