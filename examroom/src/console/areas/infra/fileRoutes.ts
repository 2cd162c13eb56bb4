import type { Route } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { FileStore, type StoredFile } from '../../files.js';
import { ConsoleTable, idOf } from '../../table.js';
import type { Row, TableDescriptor } from '../../types.js';
import { allowed } from '../systemMessages/params.js';

/** The file list's shape and filters; its rows are the store's files at the time of the call. */
function fileListTable(rows: Row[]): TableDescriptor {
  return {
    prefix: '/infra/file',
    noun: '文件',
    fields: [],
    filters: [
      { name: 'name', kind: 'contains' },
      { name: 'path', kind: 'contains' },
      { name: 'type', kind: 'contains' },
      { name: 'createTime', kind: 'range' },
    ],
    actions: ['page', 'delete'],
    rows: () => rows,
  };
}

/** A stored file as the file list shows it. */
export function fileRow(state: ServerState, file: StoredFile): Row {
  return {
    id: file.no,
    configId: 1,
    name: file.name,
    path: FileStore.path(file),
    url: FileStore.address(state.baseUrl(), file),
    size: file.data.length,
    type: file.contentType,
    createTime: file.time,
  };
}

/** The uploaded files: a page of them, and deleting one (its address stops answering). */
export function fileListRoutes(state: ServerState): Route[] {
  return [
    {
      method: 'GET',
      path: `${API_PREFIX}/infra/file/page`,
      handler: (ctx) => {
        allowed(state, ctx, 'infra:file:query');
        const rows = state.console.files.all().map((file) => fileRow(state, file));
        return ok(new ConsoleTable(fileListTable(rows), () => undefined).page(ctx));
      },
    },
    {
      method: 'DELETE',
      path: `${API_PREFIX}/infra/file/delete`,
      handler: (ctx) => {
        allowed(state, ctx, 'infra:file:delete');
        const no = idOf(ctx.query('id'), 'id');
        const file = state.console.files.byNo(no);
        if (!file) refuse(CONSOLE_CODES.notFound, `文件不存在（编号 ${no}）`);
        state.console.files.remove(file.id);
        return ok(true);
      },
    },
  ];
}
