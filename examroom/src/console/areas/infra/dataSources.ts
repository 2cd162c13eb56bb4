import type { Route } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { idOf } from '../../table.js';
import type { TableDescriptor } from '../../types.js';
import { allowed } from '../systemMessages/params.js';

export const DATA_SOURCE_PREFIX = '/infra/data-source-config';

/** The server's own database: it is configured on the server, not here. */
export const MASTER_DATA_SOURCE_ID = 0;

// [name, url, username]
const SOURCES: Array<[string, string, string]> = [
  ['master', 'jdbc:mysql://127.0.0.1:3306/kestrova_exam?useSSL=false&serverTimezone=Asia/Shanghai', 'exam_app'],
  ['教务系统库', 'jdbc:mysql://10.20.1.15:3306/academic?useSSL=false', 'academic_reader'],
  ['实训平台库', 'jdbc:postgresql://10.20.1.22:5432/labs', 'labs_reader'],
];

export const DATA_SOURCE_TABLE: TableDescriptor = {
  prefix: DATA_SOURCE_PREFIX,
  noun: '数据源配置',
  fields: [
    { name: 'name', label: '数据源名称', type: 'text', required: '数据源名称不能为空', unique: '已经存在该名字的数据源' },
    { name: 'url', label: '数据源连接', type: 'text', required: '数据源连接不能为空' },
    { name: 'username', label: '用户名', type: 'text', required: '用户名不能为空' },
    { name: 'password', label: '密码', type: 'text', required: '密码不能为空', noExport: true },
  ],
  filters: [],
  actions: ['list', 'get', 'create', 'update', 'delete'],
  order: (a, b) => a.id - b.id,
  rows: () => SOURCES.map(([name, url, username], i) => ({ id: i, name, url, username, password: `lab-${username}-pw` })),
};

/** Refuses a change of the server's own data source before the generic endpoints see it. */
export function dataSourceRoutes(state: ServerState): Route[] {
  const lockedRefusal = () => refuse(CONSOLE_CODES.invalid, '系统内置的数据源不允许修改或删除');
  return [
    {
      method: 'PUT',
      path: `${API_PREFIX}${DATA_SOURCE_PREFIX}/update`,
      handler: (ctx) => {
        allowed(state, ctx, 'infra:data-source-config:update');
        const body = ctx.json<Record<string, unknown>>() ?? {};
        if (idOf(body.id, 'id') === MASTER_DATA_SOURCE_ID) lockedRefusal();
        state.console.mustTable(DATA_SOURCE_PREFIX).update(body);
        return ok(true);
      },
    },
    {
      method: 'DELETE',
      path: `${API_PREFIX}${DATA_SOURCE_PREFIX}/delete`,
      handler: (ctx) => {
        allowed(state, ctx, 'infra:data-source-config:delete');
        const id = idOf(ctx.query('id'), 'id');
        if (id === MASTER_DATA_SOURCE_ID) lockedRefusal();
        state.console.mustTable(DATA_SOURCE_PREFIX).delete(id);
        return ok(true);
      },
    },
  ];
}
