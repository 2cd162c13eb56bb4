import type { RequestContext, Route } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../server/state.js';
import { jsonObject } from '../../examAdmin/access.js';
import { CONSOLE_CODES } from '../../codes.js';
import { identify, requirePermission } from '../../identity.js';
import { idOf, type ConsoleTable } from '../../table.js';
import { DICT_DATA_PREFIX, DICT_TYPE_PREFIX, dictDataTable, dictTypeTable, servedOptions } from './dictTables.js';
import { MENU_PREFIX } from './menuRows.js';
import { DEPT_CUSTOM, ROLE_TYPE } from './roles.js';

const ROLE_PREFIX = '/system/role';
const DEPT_PREFIX = '/system/dept';

type Handler = (ctx: RequestContext) => unknown;

/** An endpoint of this area that needs one right of the signed-in user. */
function guarded(state: ServerState, method: string, path: string, right: string, handle: Handler): Route {
  return {
    method,
    path: `${API_PREFIX}${path}`,
    handler: (ctx) => {
      requirePermission(identify(state, ctx), right);
      return ok(handle(ctx));
    },
  };
}

/** Ids of a body field that must be a list of whole numbers, each a record of `table`. */
function knownIds(table: ConsoleTable, value: unknown, label: string): number[] {
  if (!Array.isArray(value)) refuse(CONSOLE_CODES.invalid, `${label}应为列表`);
  const ids = value.map((v) => idOf(v, label));
  const missing = ids.filter((id) => !table.find((r) => r.id === id));
  if (missing.length > 0) refuse(CONSOLE_CODES.invalid, `${table.noun}不存在（编号 ${missing.join(',')}）`);
  return [...new Set(ids)];
}

/** Role menus and data scope. */
function permissionRoutes(state: ServerState): Route[] {
  const roles = () => state.console.mustTable(ROLE_PREFIX);
  const roleOf = (value: unknown) => roles().get(idOf(value, 'roleId'));
  return [
    guarded(state, 'GET', '/system/permission/list-role-menus', 'system:permission:assign-role-menu', (ctx) => roleOf(ctx.query('roleId')).menuIds ?? []),
    guarded(state, 'POST', '/system/permission/assign-role-menu', 'system:permission:assign-role-menu', (ctx) => {
      const body = jsonObject(ctx);
      const role = roleOf(body.roleId);
      roles().patch(role.id, { menuIds: knownIds(state.console.mustTable(MENU_PREFIX), body.menuIds, 'menuIds') });
      return true;
    }),
    guarded(state, 'POST', '/system/permission/assign-role-data-scope', 'system:permission:assign-role-data-scope', (ctx) => {
      const body = jsonObject(ctx);
      const role = roleOf(body.roleId);
      const dataScope = Number(body.dataScope);
      if (!(state.console.dictValues('system_data_scope') ?? []).includes(String(body.dataScope))) {
        refuse(CONSOLE_CODES.invalid, `数据范围的取值无效：${JSON.stringify(body.dataScope)}`);
      }
      // Only a custom scope lists departments; any other scope keeps none.
      const deptIds = dataScope === DEPT_CUSTOM ? knownIds(state.console.mustTable(DEPT_PREFIX), body.dataScopeDeptIds ?? [], 'dataScopeDeptIds') : [];
      roles().patch(role.id, { dataScope, dataScopeDeptIds: deptIds });
      return true;
    }),
    // Roles made in the console are custom; their menus and scope are set by the dialogs above.
    guarded(state, 'POST', `${ROLE_PREFIX}/create`, 'system:role:create', (ctx) => {
      const body = jsonObject(ctx);
      return roles().create({ ...body, type: ROLE_TYPE.custom, menuIds: [], dataScope: 1, dataScopeDeptIds: [] });
    }),
    guarded(state, 'PUT', `${ROLE_PREFIX}/update`, 'system:role:update', (ctx) => {
      const body = jsonObject(ctx);
      const existing = roleOf(body.id);
      roles().update({ ...body, type: existing.type, menuIds: existing.menuIds, dataScope: existing.dataScope, dataScopeDeptIds: existing.dataScopeDeptIds });
      return true;
    }),
  ];
}

/**
 * Dictionary types and data over the options the room serves: every change is written back to
 * the served options at once, so the console's dictionary store sees it on its next load.
 */
function dictRoutes(state: ServerState): Route[] {
  const options = state.catalogue.dicts;
  const types = state.console.addTable(dictTypeTable(options));
  const data = state.console.addTable(dictDataTable(options));
  const sync = () => {
    const all = { query: () => undefined, queryAll: () => [] };
    options.splice(0, options.length, ...servedOptions(types.filtered(all), data.filtered(all)));
  };
  const typeExists = (type: unknown) => {
    if (type === undefined || type === null || type === '') return; // the table says it is required
    if (!types.find((t) => t.type === String(type ?? ''))) refuse(CONSOLE_CODES.invalid, `字典类型不存在：${String(type ?? '')}`);
  };
  const valueFree = (type: unknown, value: unknown, id?: number) => {
    if (data.find((r) => r.id !== id && r.dictType === String(type) && r.value === String(value ?? ''))) {
      refuse(CONSOLE_CODES.duplicate, '已经存在该值的字典数据');
    }
  };
  const changing = (run: (ctx: RequestContext) => unknown): Handler => (ctx) => {
    const result = run(ctx);
    sync();
    return result;
  };
  return [
    guarded(state, 'PUT', `${DICT_TYPE_PREFIX}/update`, 'system:dict:update', changing((ctx) => {
      const body = jsonObject(ctx);
      const existing = types.get(idOf(body.id, 'id'));
      // A type's code is what pages name it by: it stays as created.
      types.update({ ...body, type: existing.type });
      return true;
    })),
    guarded(state, 'DELETE', `${DICT_TYPE_PREFIX}/delete`, 'system:dict:delete', changing((ctx) => {
      const existing = types.get(idOf(ctx.query('id'), 'id'));
      if (data.find((r) => r.dictType === existing.type)) refuse(CONSOLE_CODES.invalid, '无法删除，该字典类型还有字典数据');
      types.delete(existing.id);
      return true;
    })),
    guarded(state, 'POST', `${DICT_DATA_PREFIX}/create`, 'system:dict:create', changing((ctx) => {
      const body = jsonObject(ctx);
      typeExists(body.dictType);
      valueFree(body.dictType, body.value);
      return data.create(body);
    })),
    guarded(state, 'PUT', `${DICT_DATA_PREFIX}/update`, 'system:dict:update', changing((ctx) => {
      const body = jsonObject(ctx);
      const existing = data.get(idOf(body.id, 'id'));
      valueFree(existing.dictType, body.value ?? existing.value, existing.id);
      // An option stays in the type it was made in.
      data.update({ ...body, dictType: existing.dictType });
      return true;
    })),
    guarded(state, 'DELETE', `${DICT_DATA_PREFIX}/delete`, 'system:dict:delete', changing((ctx) => {
      data.delete(idOf(ctx.query('id'), 'id'));
      return true;
    })),
  ];
}

/** The area's own endpoints, answered before the generic table endpoints. */
export function systemAccessRoutes(state: ServerState): Route[] {
  return [...permissionRoutes(state), ...dictRoutes(state)];
}
