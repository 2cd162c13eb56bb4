import { HttpError, type Route } from '../../http/types.js';
import { identify } from '../../console/identity.js';
import { accountPermissionInfo, accountSignIn, bindSocialOnSignIn, requireCaptcha, type SocialBindForm } from '../../console/signIn.js';
import { loginMatches } from '../../data/people.js';
import { ok, refuse } from '../envelope.js';
import { API_PREFIX, signedIn, tenantHeader, type ServerState } from '../state.js';

interface LoginRequest extends SocialBindForm {
  tenantName?: string;
  username?: string;
  password?: string;
  nickname?: string;
  captchaVerification?: string;
  userType?: string;
  rememberMe?: boolean;
}

export const INVALID_REFRESH = '无效的刷新令牌';
export const EXPIRED_REFRESH = '刷新令牌已过期';
export const SIGNED_IN_ELSEWHERE = 900001;

export function authRoutes(state: ServerState): Route[] {
  const { catalogue, sessions, settings } = state;
  return [
    {
      method: 'GET',
      path: `${API_PREFIX}/system/auth/login_config`,
      handler: () => ok({ value: settings.loginMode }),
    },
    {
      method: 'POST',
      path: `${API_PREFIX}/system/auth/login`,
      handler: (ctx) => {
        const form = ctx.json<LoginRequest>();
        const headerTenant = tenantHeader(ctx);
        const tenant = headerTenant !== undefined ? catalogue.tenantById(Number(headerTenant)) : form.tenantName ? catalogue.tenantByName(form.tenantName) : undefined;
        if (!tenant) refuse(400, headerTenant === undefined && !form.tenantName ? '请求的租户标识未传递，请进行排查' : '租户不存在');
        if (form.tenantName && form.tenantName !== tenant.name) refuse(400, `租户名称与租户标识不一致：${form.tenantName}`);
        requireCaptcha(state, form.captchaVerification);
        // Console accounts sign in with user name and password whatever the exam client's login mode.
        const userId = catalogue.studentsOf(tenant.id).find((s) => loginMatches(settings.loginMode, s, form))?.id ?? accountSignIn(state, tenant.id, form)?.id;
        if (userId === undefined) refuse(1002000000, '登录失败，账号密码不正确');
        if (settings.singleSession && sessions.hasLiveSession(userId)) refuse(SIGNED_IN_ELSEWHERE, '该账号已在其他地方登录');
        bindSocialOnSignIn(state, userId, form);
        const session = sessions.open(userId, tenant.id);
        return ok({ userId, ...sessions.pair(session) });
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}/system/auth/logout`,
      handler: (ctx) => {
        // Signing out succeeds even with a token that already lapsed: the client drops it anyway.
        const match = /^Bearer\s+(\S+)$/i.exec(ctx.headers.authorization ?? '');
        if (match) sessions.close(match[1]!);
        return ok(true);
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}/system/auth/refresh-token`,
      handler: (ctx) => {
        const outcome = sessions.refresh(ctx.query('refreshToken') ?? '');
        if (!outcome.ok) refuse(401, outcome.reason === 'expired' ? EXPIRED_REFRESH : INVALID_REFRESH);
        return ok(sessions.pair(outcome.session));
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}/system/auth/refreshLogout`,
      handler: (ctx) => {
        const body = ctx.json<{ loginOutPassword?: string; username?: string }>();
        if (body.loginOutPassword !== catalogue.adminPassword) {
          throw new HttpError(200, '管理员密码错误', 400, '管理员密码错误，未能强制登出');
        }
        const student = catalogue.students.find((s) => s.username === body.username);
        if (!student) throw new HttpError(200, '账号不存在', 400, `账号 ${String(body.username)} 不存在`);
        const ended = sessions.closeAllOf(student.id);
        return ok(`账号 ${student.username} 已强制登出（结束 ${ended} 个会话），请重新登录`);
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/system/auth/get-permission-info`,
      handler: (ctx) => {
        const identity = identify(state, ctx);
        if (identity.account) return ok(accountPermissionInfo(state, { ...identity, account: identity.account }));
        const { student } = signedIn(state, ctx);
        return ok({
          permissions: catalogue.permissions,
          roles: catalogue.roles,
          user: { id: student.id, avatar: '', nickname: student.nickname, deptId: student.deptId, sex: student.sex },
          menus: catalogue.menus,
        });
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/system/tenant/get-id-by-name`,
      handler: (ctx) => {
        const tenant = catalogue.tenantByName(ctx.query('name') ?? '');
        if (!tenant) refuse(1002015000, `租户不存在：${ctx.query('name') ?? ''}`);
        return ok(tenant.id);
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/system/tenant/get-by-website`,
      handler: (ctx) => {
        const tenant = catalogue.tenantByWebsite(ctx.query('website') ?? '');
        if (!tenant) refuse(1002015000, `没有与该地址对应的学校：${ctx.query('website') ?? ''}`);
        return ok({ id: tenant.id, name: tenant.name, website: tenant.websites.join(','), status: 0 });
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/system/dict-data/simple-list`,
      handler: (ctx) => {
        identify(state, ctx);
        return ok(catalogue.dicts);
      },
    },
  ];
}
