import type { RequestContext, Route } from '../../../http/types.js';
import { HttpError } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import { parseMultipart } from '../../../server/multipart.js';
import { API_PREFIX, type ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { jsonObject } from '../../examAdmin/access.js';
import { fileReply, XLSX_TYPE } from '../../export.js';
import { identify, requirePermission } from '../../identity.js';
import { idOf } from '../../table.js';
import { importTemplate, readImportSheet, type ImportedUser } from './importSheet.js';

/** The user table, which the room's console accounts share. */
export const USERS = '/system/user';
const DEPTS = '/system/dept';

export const USER_TEXTS = {
  passwordLength: '密码长度为 4-16 位',
  taken: '用户账号已存在',
  noFile: '请选择要导入的文件 file',
  noUsername: '用户名称不能为空',
} as const;

/** Sheet texts of the two dictionary columns, as the template writes them. */
const SEX_VALUES: Record<string, number> = { 男: 1, 女: 2, '1': 1, '2': 2 };
const STATUS_VALUES: Record<string, number> = { 开启: 0, 关闭: 1, '0': 0, '1': 1 };

function importedRecord(user: ImportedUser): Record<string, unknown> {
  const record: Record<string, unknown> = { username: user.username, nickname: user.nickname ?? user.username };
  if (user.deptId !== undefined) record.deptId = user.deptId;
  if (user.email !== undefined) record.email = user.email;
  if (user.mobile !== undefined) record.mobile = user.mobile;
  if (user.sex !== undefined) record.sex = SEX_VALUES[user.sex] ?? user.sex;
  if (user.status !== undefined) record.status = STATUS_VALUES[user.status] ?? user.status;
  return record;
}

/**
 * The user page's own endpoints: the page with department names, password reset, roles of a user,
 * the import template and the import. Get, create, update, status, delete, export: the table engine.
 */
export function userRoutes(state: ServerState): Route[] {
  const users = () => state.console.mustTable(USERS);
  const allowed = (ctx: RequestContext, permission: string) => requirePermission(identify(state, ctx), permission);
  const deptName = (id: unknown) => state.console.table(DEPTS)?.find((d) => d.id === Number(id))?.name ?? '';
  return [
    {
      method: 'GET',
      path: `${API_PREFIX}${USERS}/page`,
      handler: (ctx) => {
        allowed(ctx, 'system:user:query');
        const page = users().page(ctx);
        return ok({ list: page.list.map((row) => ({ ...row, deptName: deptName(row.deptId) })), total: page.total });
      },
    },
    {
      // A new staff user may sign in with the password given here (kept apart from the row, hashed).
      method: 'POST',
      path: `${API_PREFIX}${USERS}/create`,
      handler: (ctx) => {
        allowed(ctx, 'system:user:create');
        const { password, ...record } = jsonObject(ctx);
        if (typeof password !== 'string' || password.length < 4 || password.length > 16) refuse(CONSOLE_CODES.invalid, USER_TEXTS.passwordLength);
        const id = users().create(record);
        state.console.staffPasswords.set(id, password);
        return ok(id);
      },
    },
    {
      method: 'PUT',
      path: `${API_PREFIX}${USERS}/update-password`,
      handler: (ctx) => {
        allowed(ctx, 'system:user:update-password');
        const body = jsonObject(ctx);
        const id = idOf(body.id, 'id');
        users().get(id);
        const password = typeof body.password === 'string' ? body.password : '';
        if (password.length < 4 || password.length > 16) refuse(CONSOLE_CODES.invalid, USER_TEXTS.passwordLength);
        const account = state.console.account(id);
        if (account && !state.console.staffPasswords.has(id)) account.password = password;
        else state.console.staffPasswords.set(id, password);
        return ok(true);
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/system/permission/list-user-roles`,
      handler: (ctx) => {
        allowed(ctx, 'system:user:query');
        const row = users().get(idOf(ctx.query('userId'), 'userId'));
        return ok(Array.isArray(row.roleIds) ? row.roleIds : []);
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}/system/permission/assign-user-role`,
      handler: (ctx) => {
        allowed(ctx, 'system:permission:assign-user-role');
        const body = jsonObject(ctx);
        const userId = idOf(body.userId, 'userId');
        const roleIds = body.roleIds ?? [];
        if (!Array.isArray(roleIds) || roleIds.some((id) => !Number.isInteger(Number(id)))) refuse(CONSOLE_CODES.invalid, '角色编号应为整数列表');
        users().patch(userId, { roleIds: roleIds.map(Number) });
        return ok(true);
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}${USERS}/get-import-template`,
      handler: async (ctx) => {
        allowed(ctx, 'system:user:import');
        return fileReply(await importTemplate(), XLSX_TYPE, '用户导入模版.xlsx');
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}/system/student/import`,
      handler: async (ctx) => {
        allowed(ctx, 'system:user:import');
        const updateSupport = ctx.query('updateSupport') === 'true';
        const form = await parseMultipart(ctx.headers, ctx.body);
        const file = form.files.file;
        if (!file) refuse(CONSOLE_CODES.invalid, USER_TEXTS.noFile);
        const result = { createUsernames: [] as string[], updateUsernames: [] as string[], failureUsernames: {} as Record<string, string> };
        const rows = await readImportSheet(file.data);
        rows.forEach((user, index) => {
          const name = user.username ?? `第 ${index + 2} 行`;
          try {
            if (!user.username) refuse(CONSOLE_CODES.invalid, USER_TEXTS.noUsername);
            const existing = users().find((row) => row.username === user.username);
            if (existing && !updateSupport) refuse(CONSOLE_CODES.duplicate, USER_TEXTS.taken);
            if (existing) {
              users().update({ ...importedRecord(user), id: existing.id });
              result.updateUsernames.push(name);
            } else {
              users().create({ ...importedRecord(user), userType: '0' });
              result.createUsernames.push(name);
            }
          } catch (error) {
            if (!(error instanceof HttpError)) throw error;
            result.failureUsernames[name] = error.message;
          }
        });
        return ok(result);
      },
    },
  ];
}
