import type { Route } from '../../http/types.js';
import { ok, refuse } from '../../server/envelope.js';
import { parseMultipart } from '../../server/multipart.js';
import { API_PREFIX, type ServerState } from '../../server/state.js';
import { CONSOLE_CODES } from '../codes.js';
import { identify } from '../identity.js';
import { bindSocialAccount, USER_TABLE } from '../signIn.js';
import { socialType } from '../social.js';
import { EMAIL_PATTERN, MOBILE_PATTERN, signInUser } from '../users.js';
import { storeUpload } from './files.js';

export const PROFILE_TEXTS = {
  badMobile: '请输入正确的手机号码',
  badEmail: '请输入正确的邮箱地址',
  mobileTaken: '手机号已经存在',
  emailTaken: '邮箱已经存在',
  wrongPassword: '旧密码不正确',
  passwordLength: '新密码长度在 6 到 20 个字符',
  notPicture: '头像必须是图片文件',
  notBound: '该社交账号未绑定',
} as const;

/** The signed-in user's own profile: data, password, avatar and social accounts. */
export function profileRoutes(state: ServerState): Route[] {
  const users = () => state.console.mustTable(USER_TABLE);
  return [
    {
      method: 'GET',
      path: `${API_PREFIX}/system/user/profile/get`,
      handler: (ctx) => {
        const identity = identify(state, ctx);
        const row = users().get(identity.userId);
        const dept = state.console.mustTable('/system/dept').find((d) => d.id === row.deptId);
        const postIds = Array.isArray(row.postIds) ? (row.postIds as number[]) : [];
        const posts = state.console.mustTable('/system/post').all().filter((p) => postIds.includes(p.id));
        return ok({
          id: row.id,
          username: row.username,
          nickname: row.nickname,
          mobile: row.mobile ?? '',
          email: row.email ?? '',
          sex: row.sex,
          avatar: row.avatar ?? '',
          createTime: row.createTime,
          dept: dept ? { id: dept.id, name: dept.name } : null,
          posts: posts.map((p) => ({ id: p.id, name: p.name })),
          roles: identity.roles.map((r, i) => ({ id: i + 1, code: r.code, name: r.name })),
          socialUsers: state.console.social.bindingsOf(identity.userId),
        });
      },
    },
    {
      method: 'PUT',
      path: `${API_PREFIX}/system/user/profile/update`,
      handler: (ctx) => {
        const identity = identify(state, ctx);
        const form = ctx.json<{ nickname?: unknown; mobile?: unknown; email?: unknown; sex?: unknown }>();
        const changes: Record<string, unknown> = {};
        if (form.nickname !== undefined) {
          if (typeof form.nickname !== 'string' || form.nickname.trim() === '') refuse(CONSOLE_CODES.invalid, '用户昵称不能为空');
          changes.nickname = form.nickname;
        }
        if (form.mobile !== undefined && form.mobile !== '') {
          if (typeof form.mobile !== 'string' || !MOBILE_PATTERN.test(form.mobile)) refuse(CONSOLE_CODES.invalid, PROFILE_TEXTS.badMobile);
          if (users().find((r) => r.id !== identity.userId && r.mobile === form.mobile)) refuse(CONSOLE_CODES.duplicate, PROFILE_TEXTS.mobileTaken);
          changes.mobile = form.mobile;
        }
        if (form.email !== undefined && form.email !== '') {
          if (typeof form.email !== 'string' || !EMAIL_PATTERN.test(form.email)) refuse(CONSOLE_CODES.invalid, PROFILE_TEXTS.badEmail);
          if (users().find((r) => r.id !== identity.userId && r.email === form.email)) refuse(CONSOLE_CODES.duplicate, PROFILE_TEXTS.emailTaken);
          changes.email = form.email;
        }
        if (form.sex !== undefined && form.sex !== null && form.sex !== '') {
          const sexes = state.console.dictValues('system_user_sex') ?? [];
          if (!sexes.includes(String(form.sex))) refuse(CONSOLE_CODES.invalid, `用户性别的取值无效：${JSON.stringify(form.sex)}（可选 ${sexes.join('、')}）`);
          changes.sex = Number(form.sex);
        }
        users().patch(identity.userId, changes);
        return ok(true);
      },
    },
    {
      method: 'PUT',
      path: `${API_PREFIX}/system/user/profile/update-password`,
      handler: (ctx) => {
        const identity = identify(state, ctx);
        const form = ctx.json<{ oldPassword?: unknown; newPassword?: unknown }>();
        const user = signInUser(state, identity.userId);
        if (!user) refuse(CONSOLE_CODES.notFound, '用户不存在');
        if (form.oldPassword !== user.password) refuse(CONSOLE_CODES.invalid, PROFILE_TEXTS.wrongPassword);
        if (typeof form.newPassword !== 'string' || form.newPassword.length < 6 || form.newPassword.length > 20) refuse(CONSOLE_CODES.invalid, PROFILE_TEXTS.passwordLength);
        user.setPassword(form.newPassword);
        return ok(true);
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}/system/user/profile/update-avatar`,
      handler: async (ctx) => {
        const identity = identify(state, ctx);
        const form = await parseMultipart(ctx.headers, ctx.body);
        const file = form.files.avatarFile;
        if (!file) refuse(CONSOLE_CODES.invalid, '缺少头像文件 avatarFile');
        if (!file.mimeType.startsWith('image/')) refuse(CONSOLE_CODES.invalid, PROFILE_TEXTS.notPicture);
        const address = storeUpload(state, identity.userId, file);
        users().patch(identity.userId, { avatar: address });
        return ok(address);
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}/system/social-user/bind`,
      handler: (ctx) => {
        const identity = identify(state, ctx);
        const form = ctx.json<{ type?: unknown; code?: unknown; state?: unknown }>();
        bindSocialAccount(state, identity.userId, form.type, form.code, form.state);
        return ok(true);
      },
    },
    {
      method: 'DELETE',
      path: `${API_PREFIX}/system/social-user/unbind`,
      handler: (ctx) => {
        const identity = identify(state, ctx);
        const form = ctx.json<{ type?: unknown; openid?: unknown }>();
        const type = socialType(form.type);
        if (typeof form.openid !== 'string' || !state.console.social.unbind(type, form.openid, identity.userId)) {
          refuse(CONSOLE_CODES.notFound, PROFILE_TEXTS.notBound);
        }
        return ok(true);
      },
    },
  ];
}
