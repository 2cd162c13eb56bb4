import { randomBytes } from 'node:crypto';
import type { Tenant } from '../../data/types.js';
import type { RequestContext, Route } from '../../http/types.js';
import { ok, refuse } from '../../server/envelope.js';
import { API_PREFIX, tenantHeader, type ServerState } from '../../server/state.js';
import { REGISTERED } from '../accounts.js';
import { CONSOLE_CODES } from '../codes.js';
import { identify } from '../identity.js';
import { redirectAllowed } from '../oauth2.js';
import { requireCaptcha, SIGN_IN_TEXTS, USER_TABLE } from '../signIn.js';
import { SMS_SCENES } from '../sms.js';
import { SOCIAL_AUTHORIZE_PATH, socialType } from '../social.js';
import { MOBILE_PATTERN, signInUserByMobile } from '../users.js';


const ILLEGAL_PASSWORD = /[<>"'\\|]/;

/** The school of a sign-in form: the `tenant-id` header, else the form's school name. */
export function tenantOf(state: ServerState, ctx: RequestContext, tenantName: unknown): Tenant {
  const header = tenantHeader(ctx);
  const tenant = header !== undefined ? state.catalogue.tenantById(Number(header)) : typeof tenantName === 'string' && tenantName ? state.catalogue.tenantByName(tenantName) : undefined;
  if (!tenant) refuse(CONSOLE_CODES.invalid, header === undefined && !tenantName ? '请求的租户标识未传递，请进行排查' : '租户不存在');
  return tenant;
}

function tokens(state: ServerState, userId: number, tenantId: number) {
  return ok({ userId, ...state.sessions.pair(state.sessions.open(userId, tenantId)) });
}

/** Addresses a platform may send the user back to: the client's own pages (loopback or the app). */
function returnAddressAllowed(address: string): boolean {
  try {
    const url = new URL(address);
    return ['http:', 'https:', 'app:'].includes(url.protocol) && ['127.0.0.1', 'localhost'].includes(url.hostname);
  } catch {
    return false;
  }
}

/** Captcha, registration, SMS, social and OAuth2 endpoints of the console's sign-in pages. */
export function signInRoutes(state: ServerState): Route[] {
  const { console: consoleState } = state;
  return [
    {
      method: 'POST',
      path: `${API_PREFIX}/system/captcha/get`,
      handler: (ctx) => ({ body: consoleState.captcha.issue(ctx.json<{ captchaType?: unknown }>().captchaType) }),
    },
    {
      method: 'POST',
      path: `${API_PREFIX}/system/captcha/check`,
      handler: (ctx) => ({ body: consoleState.captcha.check(ctx.json()) }),
    },
    {
      method: 'POST',
      path: `${API_PREFIX}/system/auth/register`,
      handler: (ctx) => {
        const form = ctx.json<{ tenantName?: string; username?: string; nickname?: string; password?: string; captchaVerification?: string }>();
        requireCaptcha(state, form.captchaVerification);
        const tenant = tenantOf(state, ctx, form.tenantName);
        const username = String(form.username ?? '');
        const password = String(form.password ?? '');
        if (username.length < 4 || username.length > 30) refuse(CONSOLE_CODES.invalid, '用户账号长度必须介于 4 和 30 之间');
        if (!form.nickname || form.nickname.length > 30) refuse(CONSOLE_CODES.invalid, '昵称长度必须介于 1 和 30 之间');
        if (password.length < 5 || password.length > 20) refuse(CONSOLE_CODES.invalid, '用户密码长度必须介于 5 和 20 之间');
        if (ILLEGAL_PASSWORD.test(password)) refuse(CONSOLE_CODES.invalid, '密码不能包含非法字符：< > " \' \\ |');
        if (state.catalogue.studentsOf(tenant.id).some((s) => s.username === username)) refuse(CONSOLE_CODES.duplicate, '用户账号已经存在');
        const id = consoleState.mustTable(USER_TABLE).create({ username, nickname: form.nickname, status: 0, remark: '自助注册' });
        consoleState.accounts.push({
          id, tenantId: tenant.id, username, password, nickname: form.nickname, deptId: 0, postIds: [], sex: 1, mobile: '', email: '',
          roles: [REGISTERED], permissions: [],
        });
        return tokens(state, id, tenant.id);
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}/system/auth/send-sms-code`,
      handler: (ctx) => {
        const form = ctx.json<{ mobile?: string; scene?: number; tenantName?: string; captchaVerification?: string }>();
        const scene = Number(form.scene);
        if (!Number.isInteger(scene)) refuse(CONSOLE_CODES.invalid, '缺少短信场景 scene');
        if (scene === SMS_SCENES.resetPassword) requireCaptcha(state, form.captchaVerification);
        const mobile = String(form.mobile ?? '');
        if (!MOBILE_PATTERN.test(mobile)) refuse(CONSOLE_CODES.invalid, SIGN_IN_TEXTS.badMobile);
        const tenant = tenantHeader(ctx) !== undefined || form.tenantName ? tenantOf(state, ctx, form.tenantName) : undefined;
        if (!signInUserByMobile(state, tenant?.id, mobile)) refuse(CONSOLE_CODES.notFound, SIGN_IN_TEXTS.unknownMobile);
        consoleState.sms.send(mobile, scene);
        return ok(true);
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}/system/auth/sms-login`,
      handler: (ctx) => {
        const form = ctx.json<{ mobile?: string; code?: string }>();
        const mobile = String(form.mobile ?? '');
        const tenant = tenantHeader(ctx) !== undefined ? tenantOf(state, ctx, undefined) : undefined;
        const user = signInUserByMobile(state, tenant?.id, mobile);
        if (!user) refuse(CONSOLE_CODES.notFound, SIGN_IN_TEXTS.unknownMobile);
        if (!consoleState.sms.use(mobile, SMS_SCENES.login, form.code)) refuse(CONSOLE_CODES.invalid, SIGN_IN_TEXTS.badSmsCode);
        return tokens(state, user.id, user.tenantId);
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}/system/auth/reset-password`,
      handler: (ctx) => {
        const form = ctx.json<{ mobile?: string; password?: string; code?: string; tenantName?: string }>();
        const mobile = String(form.mobile ?? '');
        const password = String(form.password ?? '');
        const tenant = tenantHeader(ctx) !== undefined || form.tenantName ? tenantOf(state, ctx, form.tenantName) : undefined;
        const user = signInUserByMobile(state, tenant?.id, mobile);
        if (!user) refuse(CONSOLE_CODES.notFound, SIGN_IN_TEXTS.unknownMobile);
        if (password.length < 4 || password.length > 16) refuse(CONSOLE_CODES.invalid, '密码长度为4到16位');
        if (!consoleState.sms.use(mobile, SMS_SCENES.resetPassword, form.code)) refuse(CONSOLE_CODES.invalid, SIGN_IN_TEXTS.badSmsCode);
        user.setPassword(password);
        return ok(true);
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/system/auth/social-auth-redirect`,
      handler: (ctx) => {
        const type = socialType(ctx.query('type'));
        const redirectUri = ctx.query('redirectUri') ?? '';
        if (!returnAddressAllowed(redirectUri)) refuse(CONSOLE_CODES.invalid, `${SIGN_IN_TEXTS.badRedirect}：${redirectUri}`);
        const query = new URLSearchParams({ type: String(type), redirect_uri: redirectUri, state: randomBytes(8).toString('hex') });
        return ok(`${state.baseUrl()}${SOCIAL_AUTHORIZE_PATH}?${query.toString()}`);
      },
    },
    {
      // Stands for the platform's authorisation page: its person agrees at once and is sent back.
      method: 'GET',
      path: SOCIAL_AUTHORIZE_PATH,
      handler: (ctx) => {
        const type = socialType(ctx.query('type'));
        const redirectUri = ctx.query('redirect_uri') ?? '';
        if (!returnAddressAllowed(redirectUri)) refuse(CONSOLE_CODES.invalid, `${SIGN_IN_TEXTS.badRedirect}：${redirectUri}`);
        const url = new URL(redirectUri);
        const state_ = ctx.query('state') ?? '';
        url.searchParams.set('code', consoleState.social.issue(type, state_));
        url.searchParams.set('state', state_);
        return { status: 302, headers: { Location: url.toString() }, body: '' };
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}/system/auth/social-login`,
      handler: (ctx) => {
        const form = ctx.json<{ type?: unknown; code?: unknown; state?: unknown }>();
        const type = socialType(form.type);
        const openid = consoleState.social.peek(type, form.code, form.state);
        if (openid === undefined) refuse(CONSOLE_CODES.invalid, SIGN_IN_TEXTS.socialCode);
        const userId = consoleState.social.userOf(type, openid);
        // The code stays usable: the page signs in with the password next and binds it then.
        if (userId === undefined) refuse(CONSOLE_CODES.notFound, SIGN_IN_TEXTS.socialUnbound);
        consoleState.social.use(type, form.code, form.state);
        const tenantId = consoleState.account(userId)?.tenantId ?? state.catalogue.studentById(userId)?.tenantId;
        if (tenantId === undefined) refuse(CONSOLE_CODES.notFound, SIGN_IN_TEXTS.socialUnbound);
        return tokens(state, userId, tenantId);
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/system/oauth2/authorize`,
      handler: (ctx) => {
        const identity = identify(state, ctx);
        const client = consoleState.oauth.client(ctx.query('clientId'));
        if (!client) refuse(CONSOLE_CODES.notFound, `客户端不存在：${ctx.query('clientId') ?? ''}`);
        const approved = consoleState.oauth.approved(identity.userId, client.clientId);
        return ok({ client: { name: client.name, logo: client.logo }, scopes: client.scopes.map((key) => ({ key, value: approved.has(key) })) });
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}/system/oauth2/authorize`,
      handler: (ctx) => {
        const identity = identify(state, ctx);
        // The parameters come in the address; a form body is read as well.
        const form = new URLSearchParams(ctx.body.toString('utf8'));
        const param = (name: string) => ctx.query(name) ?? form.get(name) ?? undefined;
        const client = consoleState.oauth.client(param('client_id'));
        if (!client) refuse(CONSOLE_CODES.notFound, `客户端不存在：${param('client_id') ?? ''}`);
        const responseType = param('response_type');
        if (responseType !== 'code' && responseType !== 'token') refuse(CONSOLE_CODES.invalid, `不支持的 response_type：${responseType ?? ''}`);
        const redirectUri = param('redirect_uri') ?? '';
        if (!redirectAllowed(client, redirectUri)) refuse(CONSOLE_CODES.invalid, `${SIGN_IN_TEXTS.badRedirect}：${redirectUri}`);
        let scopes: Record<string, boolean>;
        try {
          scopes = JSON.parse(param('scope') || '{}') as Record<string, boolean>;
        } catch {
          return refuse(CONSOLE_CODES.invalid, 'scope 应为 JSON 对象');
        }
        const unknown = Object.keys(scopes).filter((s) => !client.scopes.includes(s));
        if (unknown.length > 0) refuse(CONSOLE_CODES.invalid, `客户端没有这些授权范围：${unknown.join(',')}`);
        const requested = Object.keys(scopes);
        const state_ = param('state') ?? '';
        if (param('auto_approve') === 'true') {
          // Approved before: send the user on without asking; else the page asks.
          const approved = consoleState.oauth.approved(identity.userId, client.clientId);
          if (requested.length === 0 || !requested.every((s) => approved.has(s))) return ok(null);
        } else {
          const granted = requested.filter((s) => scopes[s] === true);
          if (granted.length === 0) return ok(withParams(redirectUri, { error: 'access_denied', error_description: '用户拒绝授权', state: state_ }, false));
          consoleState.oauth.approve(identity.userId, client.clientId, granted);
        }
        const granted = [...consoleState.oauth.approved(identity.userId, client.clientId)].filter((s) => requested.includes(s));
        if (responseType === 'code') {
          const code = consoleState.oauth.issueCode(client.clientId, identity.userId, granted, redirectUri);
          return ok(withParams(redirectUri, { code, state: state_ }, false));
        }
        const session = state.sessions.open(identity.userId, identity.tenant.id);
        const expiresIn = Math.max(0, Math.round((session.accessExpiresAt - Date.now()) / 1000));
        return ok(withParams(redirectUri, { access_token: session.accessToken, token_type: 'bearer', expires_in: String(expiresIn), scope: granted.join(' '), state: state_ }, true));
      },
    },
  ];
}

function withParams(address: string, params: Record<string, string>, inFragment: boolean): string {
  const url = new URL(address);
  if (inFragment) {
    url.hash = new URLSearchParams(params).toString();
  } else {
    for (const [k, v] of Object.entries(params)) url.searchParams.set(k, v);
  }
  return url.toString();
}
