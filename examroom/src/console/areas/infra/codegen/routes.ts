import type { Route } from '../../../../http/types.js';
import { ok, refuse } from '../../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../../server/state.js';
import { zipBuffer } from '../../../../shared/zip.js';
import { CONSOLE_CODES } from '../../../codes.js';
import { fileReply } from '../../../export.js';
import { type ConsoleTable, idOf } from '../../../table.js';
import type { Row, TableDescriptor } from '../../../types.js';
import { allowed, bodyOf } from '../../systemMessages/params.js';
import { DATA_SOURCE_PREFIX } from '../dataSources.js';
import { generationColumn, generationTable } from './columns.js';
import { DATABASES, dbTable } from './databases.js';
import { renderFiles } from './templates.js';

export const CODEGEN_TABLE_PREFIX = '/infra/codegen/table';
const CODEGEN_COLUMN_PREFIX = '/infra/codegen/column';
const CODEGEN = `${API_PREFIX}/infra/codegen`;

/** The imported tables: page and list through the generic endpoints (list filtered by data source). */
export const CODEGEN_TABLE: TableDescriptor = {
  prefix: CODEGEN_TABLE_PREFIX,
  permission: 'infra:codegen',
  noun: '代码生成表',
  fields: [
    { name: 'dataSourceConfigId', label: '数据源', type: 'number', required: '数据源不能为空' },
    { name: 'tableName', label: '表名称', type: 'text', required: '表名称不能为空' },
    { name: 'tableComment', label: '表描述', type: 'text', required: '表描述不能为空' },
    { name: 'className', label: '实体类名称', type: 'text', required: '实体类名称不能为空' },
    { name: 'author', label: '作者', type: 'text', required: '作者不能为空' },
  ],
  filters: [
    { name: 'tableName', kind: 'contains' },
    { name: 'tableComment', kind: 'contains' },
    { name: 'dataSourceConfigId', kind: 'equal' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'list'],
  rows: () => [],
};

/** The columns of the imported tables; no endpoints of their own (they travel with the detail). */
export const CODEGEN_COLUMN_TABLE: TableDescriptor = {
  prefix: CODEGEN_COLUMN_PREFIX,
  permission: 'infra:codegen',
  noun: '代码生成字段',
  fields: [],
  filters: [],
  actions: [],
  order: (a, b) => Number(a.ordinalPosition) - Number(b.ordinalPosition),
  rows: () => [],
};

/** [data source, table] imported in a fresh room. */
const SEEDED: Array<[number, string]> = [[0, 'exam_task'], [0, 'exam_score'], [0, 'course_category'], [0, 'lab_room'], [1, 'edu_student']];

const FLAGS = ['createOperation', 'updateOperation', 'listOperationResult', 'listOperation', 'nullable'] as const;
const CONDITIONS = new Set(['=', '!=', '>', '>=', '<', '<=', 'LIKE', 'BETWEEN']);
const JAVA_TYPES = new Set(['Long', 'String', 'Integer', 'Double', 'BigDecimal', 'LocalDateTime', 'Boolean']);
const HTML_TYPES = new Set(['input', 'textarea', 'select', 'radio', 'checkbox', 'datetime', 'imageUpload', 'fileUpload', 'editor']);
/** Settings of a table the edit page may change; the rest (names, source) stay as imported. */
const TABLE_SETTINGS = [
  'tableComment', 'className', 'author', 'remark', 'templateType', 'frontType', 'scene', 'moduleName', 'businessName', 'classComment',
  'parentMenuId', 'genType', 'genPath', 'treeParentColumnId', 'treeNameColumnId', 'masterTableId', 'subJoinColumnId', 'subJoinMany',
] as const;
const COLUMN_SETTINGS = ['columnComment', 'javaType', 'javaField', ...FLAGS, 'listOperationCondition', 'htmlType', 'dictType', 'example'] as const;

const isEmpty = (v: unknown) => v === undefined || v === null || String(v).trim() === '';

/** Refuses a column whose settings the generator cannot use; the message names the column. */
function checkColumn(column: Record<string, unknown>): void {
  const name = String(column.columnName ?? column.id);
  for (const flag of FLAGS) {
    if (column[flag] !== 'true' && column[flag] !== 'false') refuse(CONSOLE_CODES.invalid, `字段 ${name} 的 ${flag} 应为 "true" 或 "false"`);
  }
  if (!JAVA_TYPES.has(String(column.javaType))) refuse(CONSOLE_CODES.invalid, `字段 ${name} 的 Java 类型不正确：${String(column.javaType)}`);
  if (!CONDITIONS.has(String(column.listOperationCondition))) refuse(CONSOLE_CODES.invalid, `字段 ${name} 的查询方式不正确`);
  if (!HTML_TYPES.has(String(column.htmlType))) refuse(CONSOLE_CODES.invalid, `字段 ${name} 的显示类型不正确`);
  if (isEmpty(column.javaField)) refuse(CONSOLE_CODES.invalid, `字段 ${name} 的 Java 属性不能为空`);
}

/** Refuses table settings the forms would not have let through. */
function checkTable(table: Record<string, unknown>): void {
  const required: Array<[string, string]> = [
    ['tableName', '表名称'], ['tableComment', '表描述'], ['className', '实体类名称'], ['author', '作者'], ['templateType', '生成模板'],
    ['frontType', '前端类型'], ['scene', '生成场景'], ['moduleName', '模块名'], ['businessName', '业务名'], ['classComment', '类描述'],
  ];
  for (const [field, label] of required) if (isEmpty(table[field])) refuse(CONSOLE_CODES.invalid, `${label}不能为空`);
  if (Number(table.templateType) === 2 && (isEmpty(table.treeParentColumnId) || isEmpty(table.treeNameColumnId))) {
    refuse(CONSOLE_CODES.invalid, '树表需要父编号字段和树名称字段');
  }
  if (Number(table.templateType) === 15 && (isEmpty(table.masterTableId) || isEmpty(table.subJoinColumnId) || table.subJoinMany === null || table.subJoinMany === undefined)) {
    refuse(CONSOLE_CODES.invalid, '子表需要关联的主表、子表关联的字段和关联关系');
  }
}

/** Adds a record with all its fields (the descriptor declares only those a create must check). */
function insert(table: ConsoleTable, record: Record<string, unknown>): number {
  const id = table.create(record);
  table.patch(id, record);
  return id;
}

const pick = (source: Record<string, unknown>, names: readonly string[]) =>
  Object.fromEntries(names.filter((n) => n in source).map((n) => [n, source[n]]));

/** The code generator: database tables, import, detail and save, synchronisation, preview, archive, delete. */
export function codegenRoutes(state: ServerState): Route[] {
  const tables = () => state.console.mustTable(CODEGEN_TABLE_PREFIX);
  const columns = () => state.console.mustTable(CODEGEN_COLUMN_PREFIX);
  const columnsOf = (tableId: number): Row[] =>
    columns().all().filter((c) => c.tableId === tableId).sort((a, b) => Number(a.ordinalPosition) - Number(b.ordinalPosition));
  const tableOf = (ctx: { query(name: string): string | undefined }) => tables().get(idOf(ctx.query('tableId'), 'tableId'));
  const sourceOf = (value: unknown): number => {
    const id = idOf(value, 'dataSourceConfigId');
    state.console.mustTable(DATA_SOURCE_PREFIX).get(id);
    return id;
  };
  const addColumns = (tableId: number, dbColumns: Parameters<typeof generationColumn>[0][]) =>
    dbColumns.forEach((column, index) => insert(columns(), generationColumn(column, tableId, index + 1)));

  // A fresh room has a few tables imported already, so the list and the editor have something to show.
  for (const [source, name] of SEEDED) {
    const table = dbTable(source, name)!;
    const id = insert(tables(), { ...generationTable(source, table, '陈老师'), updateTime: Date.now() });
    addColumns(id, table.columns);
  }

  return [
    {
      method: 'GET',
      path: `${CODEGEN}/db/table/list`,
      handler: (ctx) => {
        allowed(state, ctx, 'infra:codegen:query');
        const source = sourceOf(ctx.query('dataSourceConfigId'));
        const name = (ctx.query('name') ?? '').toLowerCase();
        const comment = ctx.query('comment') ?? '';
        const imported = new Set(tables().all().filter((t) => t.dataSourceConfigId === source).map((t) => t.tableName));
        return ok(
          (DATABASES[source] ?? [])
            .filter((t) => !imported.has(t.name) && t.name.toLowerCase().includes(name) && t.comment.includes(comment))
            .map((t) => ({ name: t.name, comment: t.comment })),
        );
      },
    },
    {
      method: 'POST',
      path: `${CODEGEN}/create-list`,
      handler: (ctx) => {
        const identity = allowed(state, ctx, 'infra:codegen:create');
        const body = bodyOf(ctx);
        const source = sourceOf(body.dataSourceConfigId);
        const names = body.tableNames;
        if (!Array.isArray(names) || names.length === 0) refuse(CONSOLE_CODES.invalid, '请选择要导入的表');
        const found = names.map((n) => dbTable(source, String(n)) ?? refuse(CONSOLE_CODES.invalid, `数据源中没有表 ${String(n)}`));
        for (const table of found) {
          if (tables().find((t) => t.dataSourceConfigId === source && t.tableName === table.name)) refuse(CONSOLE_CODES.invalid, `表 ${table.name} 已经导入`);
        }
        const author = state.console.account(identity.userId)?.nickname ?? '';
        const ids = found.map((table) => {
          const id = insert(tables(), { ...generationTable(source, table, author), updateTime: Date.now() });
          addColumns(id, table.columns);
          return id;
        });
        return ok(ids);
      },
    },
    {
      method: 'GET',
      path: `${CODEGEN}/detail`,
      handler: (ctx) => {
        allowed(state, ctx, 'infra:codegen:query');
        const table = tableOf(ctx);
        return ok({ table, columns: columnsOf(table.id) });
      },
    },
    {
      method: 'PUT',
      path: `${CODEGEN}/update`,
      handler: (ctx) => {
        allowed(state, ctx, 'infra:codegen:update');
        const body = bodyOf(ctx);
        const input = body.table as Record<string, unknown> | undefined;
        const inputColumns = body.columns;
        if (!input || typeof input !== 'object' || !Array.isArray(inputColumns)) refuse(CONSOLE_CODES.invalid, '请求内容应为 {table, columns}');
        const existing = tables().get(idOf(input.id, 'table.id'));
        const own = new Map(columnsOf(existing.id).map((c) => [c.id, c]));
        const merged = { ...existing, ...pick(input, TABLE_SETTINGS) };
        checkTable(merged);
        const updates = (inputColumns as Array<Record<string, unknown>>).map((column) => {
          const id = idOf(column.id, 'columns[].id');
          if (!own.has(id)) refuse(CONSOLE_CODES.invalid, `字段 ${id} 不属于表 ${String(existing.tableName)}`);
          const next = { ...own.get(id)!, ...pick(column, COLUMN_SETTINGS) };
          checkColumn(next);
          return next;
        });
        // Everything is checked before anything is written: a refused save leaves the record as it was.
        tables().patch(existing.id, { ...pick(merged, TABLE_SETTINGS), updateTime: Date.now() });
        for (const column of updates) columns().patch(column.id, column);
        return ok(true);
      },
    },
    {
      method: 'PUT',
      path: `${CODEGEN}/sync-from-db`,
      handler: (ctx) => {
        allowed(state, ctx, 'infra:codegen:update');
        const table = tableOf(ctx);
        const source = dbTable(Number(table.dataSourceConfigId), String(table.tableName));
        if (!source) refuse(CONSOLE_CODES.invalid, `数据源中已经没有表 ${String(table.tableName)}`);
        const kept = new Map(columnsOf(table.id).map((c) => [c.columnName, c]));
        for (const old of kept.values()) columns().delete(old.id);
        source.columns.forEach((dbColumn, index) => {
          const fresh = generationColumn(dbColumn, table.id, index + 1);
          const previous = kept.get(dbColumn.name);
          // Settings chosen on the edit page survive while the column's type is unchanged.
          const settings = previous && previous.dataType === dbColumn.type ? pick(previous, COLUMN_SETTINGS) : {};
          insert(columns(), { ...fresh, ...settings, columnComment: dbColumn.comment });
        });
        tables().patch(table.id, { updateTime: Date.now() });
        return ok(true);
      },
    },
    {
      method: 'GET',
      path: `${CODEGEN}/preview`,
      handler: (ctx) => {
        allowed(state, ctx, 'infra:codegen:preview');
        const table = tableOf(ctx);
        return ok(renderFiles(table, columnsOf(table.id)));
      },
    },
    {
      method: 'GET',
      path: `${CODEGEN}/download`,
      handler: async (ctx) => {
        allowed(state, ctx, 'infra:codegen:download');
        const table = tableOf(ctx);
        const files = renderFiles(table, columnsOf(table.id));
        const archive = await zipBuffer(files.map((f) => ({ name: f.filePath, data: Buffer.from(f.code, 'utf8') })));
        return fileReply(archive, 'application/zip', `codegen-${String(table.className)}.zip`);
      },
    },
    {
      method: 'DELETE',
      path: `${CODEGEN}/delete`,
      handler: (ctx) => {
        allowed(state, ctx, 'infra:codegen:delete');
        const table = tableOf(ctx);
        for (const column of columnsOf(table.id)) columns().delete(column.id);
        tables().delete(table.id);
        return ok(true);
      },
    },
  ];
}
