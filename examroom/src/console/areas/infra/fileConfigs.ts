import type { Route } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { FileStore } from '../../files.js';
import { idOf } from '../../table.js';
import type { TableDescriptor } from '../../types.js';
import { allowed } from '../systemMessages/params.js';

export const FILE_CONFIG_PREFIX = '/infra/file-config';

// [name, storage, remark, master, config]
const CONFIGS: Array<[string, number, string, boolean, Record<string, unknown>]> = [
  ['数据库存储', 1, '文件内容保存在数据库中', false, { domain: 'http://127.0.0.1:48080' }],
  ['本地磁盘', 10, '考试服务器的本地目录', true, { basePath: '/data/kestrova/files', domain: 'http://127.0.0.1:48080' }],
  ['教务 FTP', 11, '教务处文件服务器', false, {
    basePath: '/exam', host: '10.20.1.30', port: 21, username: 'exam_ftp', password: 'ftp-pass-2025', mode: 'Passive', domain: 'http://10.20.1.30/exam',
  }],
  ['实训 SFTP', 12, '', false, { basePath: '/upload', host: '10.20.1.31', port: 22, username: 'lab_sftp', password: 'sftp-pass-2025', domain: 'http://10.20.1.31/upload' }],
  ['对象存储', 20, '校园云对象存储', false, { endpoint: 'http://10.20.1.40:9000', bucket: 'exam-files', accessKey: 'exam-access', accessSecret: 'exam-secret-2025', domain: '' }],
];

export const FILE_CONFIG_TABLE: TableDescriptor = {
  prefix: FILE_CONFIG_PREFIX,
  noun: '文件配置',
  fields: [
    { name: 'name', label: '配置名', type: 'text', required: '配置名不能为空' },
    { name: 'storage', label: '存储器', type: 'dict', dict: 'infra_file_storage', required: '存储器不能为空' },
    { name: 'remark', label: '备注', type: 'text' },
    { name: 'master', label: '主配置', type: 'boolean', defaultValue: false },
    { name: 'config', label: '存储配置', type: 'object', required: '存储配置不能为空' },
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'storage', kind: 'equal' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'get', 'create', 'update', 'delete'],
  rows: () => CONFIGS.map(([name, storage, remark, master, config]) => ({ name, storage, remark, master, config })),
};

/** A small text the storage test writes and hands back. */
const TEST_FILE = Buffer.from('Kestrova 文件存储测试\n');

/** The master switch, the storage test, and the rules the generic endpoints do not know. */
export function fileConfigRoutes(state: ServerState): Route[] {
  const table = () => state.console.mustTable(FILE_CONFIG_PREFIX);
  return [
    {
      method: 'PUT',
      path: `${API_PREFIX}${FILE_CONFIG_PREFIX}/update-master`,
      handler: (ctx) => {
        allowed(state, ctx, 'infra:file-config:update');
        const id = idOf(ctx.query('id'), 'id');
        table().get(id);
        for (const row of table().all()) table().patch(row.id, { master: row.id === id });
        return ok(true);
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}${FILE_CONFIG_PREFIX}/test`,
      handler: (ctx) => {
        const identity = allowed(state, ctx, 'infra:file-config:query');
        const config = table().get(idOf(ctx.query('id'), 'id'));
        const stored = state.console.files.add({ name: `test-${config.id}.txt`, contentType: 'text/plain', data: TEST_FILE, uploadedBy: identity.userId });
        return ok(FileStore.address(state.baseUrl(), stored));
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}${FILE_CONFIG_PREFIX}/create`,
      handler: (ctx) => {
        allowed(state, ctx, 'infra:file-config:create');
        const body = ctx.json<Record<string, unknown>>() ?? {};
        return ok(table().create({ ...body, master: false }));
      },
    },
    {
      method: 'PUT',
      path: `${API_PREFIX}${FILE_CONFIG_PREFIX}/update`,
      handler: (ctx) => {
        allowed(state, ctx, 'infra:file-config:update');
        const body = ctx.json<Record<string, unknown>>() ?? {};
        const existing = table().get(idOf(body.id, 'id'));
        // The storage is fixed once created; the master flag changes only through update-master.
        table().update({ ...body, storage: existing.storage, master: existing.master });
        return ok(true);
      },
    },
    {
      method: 'DELETE',
      path: `${API_PREFIX}${FILE_CONFIG_PREFIX}/delete`,
      handler: (ctx) => {
        allowed(state, ctx, 'infra:file-config:delete');
        const id = idOf(ctx.query('id'), 'id');
        if (table().get(id).master === true) refuse(CONSOLE_CODES.invalid, '该文件配置为主配置，不允许删除');
        table().delete(id);
        return ok(true);
      },
    },
  ];
}
