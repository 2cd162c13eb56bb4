import type { Route } from '../../http/types.js';
import { ok, refuse } from '../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../server/state.js';
import { CONSOLE_CODES } from '../codes.js';
import { fileReply, spreadsheet, XLSX_TYPE } from '../export.js';
import { identify, requirePermission } from '../identity.js';
import { idOf, idsOf } from '../table.js';
import type { TableAction } from '../types.js';

/** The permission action each endpoint needs; undefined: any signed-in user (pickers). */
const PERMISSION_OF: Record<TableAction, string | undefined> = {
  page: 'query',
  list: 'query',
  get: 'query',
  'simple-list': undefined,
  'list-all-simple': undefined,
  create: 'create',
  update: 'update',
  'update-status': 'update',
  delete: 'delete',
  'delete-list': 'delete',
  export: 'export',
  'export-excel': 'export',
};

const ACTIONS_BY_METHOD: Record<string, TableAction[]> = {
  GET: ['page', 'list', 'simple-list', 'list-all-simple', 'get', 'export', 'export-excel'],
  POST: ['create'],
  PUT: ['update', 'update-status'],
  DELETE: ['delete', 'delete-list'],
};

/** The generic endpoints of every declared table: <prefix>/<action>, checked against the user's rights. */
export function tableRoutes(state: ServerState): Route[] {
  return Object.entries(ACTIONS_BY_METHOD).map(([method, actions]) => ({
    method,
    path: new RegExp(`^${API_PREFIX}(/.+)/(${actions.join('|')})$`),
    handler: async (ctx) => {
      const [prefix, action] = ctx.params as [string, TableAction];
      const table = state.console.table(prefix);
      if (!table || !table.descriptor.actions.includes(action)) refuse(CONSOLE_CODES.notFound, `请求地址不存在：${method} ${ctx.path}`);
      const identity = identify(state, ctx);
      const needed = PERMISSION_OF[action];
      const base = table.descriptor.permission ?? prefix.slice(1).split('/').join(':');
      if (needed) requirePermission(identity, `${base}:${needed}`);
      switch (action) {
        case 'page':
          return ok(table.page(ctx));
        case 'list':
          return ok(table.filtered(ctx));
        case 'simple-list':
        case 'list-all-simple':
          return ok(table.simpleList());
        case 'get':
          return ok(table.get(idOf(ctx.query('id'), 'id')));
        case 'create':
          return ok(table.create(ctx.json<Record<string, unknown>>()));
        case 'update':
          table.update(ctx.json<Record<string, unknown>>());
          return ok(true);
        case 'update-status':
          table.updateStatus(ctx.json<Record<string, unknown>>());
          return ok(true);
        case 'delete':
          table.delete(idOf(ctx.query('id'), 'id'));
          return ok(true);
        case 'delete-list':
          table.deleteMany(idsOf(ctx.query('ids')));
          return ok(true);
        case 'export':
        case 'export-excel': {
          const name = table.descriptor.exportName ?? `${table.noun}列表`;
          const data = await spreadsheet(table.descriptor, table.filtered(ctx), (type, value) => state.console.dictLabel(type, value));
          return fileReply(data, XLSX_TYPE, `${name}.xlsx`);
        }
      }
    },
  }));
}
