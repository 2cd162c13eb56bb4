import type { RequestContext, Route } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { BANK_SPECIALTIES } from '../../examAdmin/bank.js';
import { jsonObject } from '../../examAdmin/access.js';
import { identify, requirePermission } from '../../identity.js';
import { idOf } from '../../table.js';
import { CourseBook } from './courses.js';
import { openTenant } from './tenantAdmins.js';
import { TENANT_TABLE, WEBSITE_STRENGTH, WEBSITE_UNREACHABLE } from './tenants.js';

const books = new WeakMap<ServerState, CourseBook>();

/** The course authorisations of the room (one book per room). */
export function courseBook(state: ServerState): CourseBook {
  let book = books.get(state);
  if (!book) {
    book = new CourseBook();
    books.set(state, book);
  }
  return book;
}

const isBlank = (v: unknown) => v === undefined || v === null || String(v).trim() === '';

/**
 * Tenants' own endpoints: create and update carry the course authorisation rows, the rows of a
 * tenant, the specialty nodes they choose from, and the connection check of a bound address.
 */
export function tenantRoutes(state: ServerState): Route[] {
  const table = () => state.console.mustTable(TENANT_TABLE.prefix);
  const allowed = (ctx: RequestContext, permission: string) => requirePermission(identify(state, ctx), permission);
  return [
    {
      method: 'POST',
      path: `${API_PREFIX}/system/tenant/create`,
      handler: (ctx) => {
        allowed(ctx, 'system:tenant:create');
        const body = jsonObject(ctx);
        if (isBlank(body.username)) refuse(CONSOLE_CODES.invalid, '用户名称不能为空');
        if (isBlank(body.password)) refuse(CONSOLE_CODES.invalid, '用户密码不能为空');
        const rows = courseBook(state).checked(undefined, body.tenantSpecialtyPointsVOList);
        if (rows.some((r) => r.id !== 0)) refuse(CONSOLE_CODES.invalid, '新租户的课程授权不能带编号');
        const id = table().create(body);
        try {
          openTenant(state, {
            id, name: String(body.name), website: String(body.website), contactName: String(body.contactName ?? ''),
            contactMobile: String(body.contactMobile ?? ''), username: String(body.username).trim(), password: String(body.password),
          });
        } catch (error) {
          // A refused administrator account leaves no school behind.
          table().delete(id);
          throw error;
        }
        courseBook(state).replace(id, rows);
        return ok(id);
      },
    },
    {
      method: 'PUT',
      path: `${API_PREFIX}/system/tenant/update`,
      handler: (ctx) => {
        allowed(ctx, 'system:tenant:update');
        const body = jsonObject(ctx);
        const id = idOf(body.id, 'id');
        const rows = courseBook(state).checked(id, body.tenantSpecialtyPointsVOList);
        table().update(body);
        courseBook(state).replace(id, rows);
        return ok(true);
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/system/tenant/get-id-by-specialty`,
      handler: (ctx) => {
        allowed(ctx, 'system:tenant:query');
        const id = idOf(ctx.query('id'), 'id');
        table().get(id);
        return ok(courseBook(state).of(id));
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/exam/specialty/part`,
      handler: (ctx) => {
        identify(state, ctx);
        return ok(BANK_SPECIALTIES.map(({ id, parentId, name }) => ({ id, parentId, name })));
      },
    },
    {
      // The address arrives as one path segment (percent-encoded by the page, decoded by the server).
      method: 'GET',
      path: new RegExp(`^${API_PREFIX}/exam/authorize/get-ip-status/(.+)$`),
      handler: (ctx) => {
        identify(state, ctx);
        const website = ctx.params[0] ?? '';
        return ok(WEBSITE_STRENGTH[website] ?? WEBSITE_UNREACHABLE);
      },
    },
  ];
}
