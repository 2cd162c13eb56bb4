import type { DbColumn, DbTable } from './databases.js';

/** Fields the server fills itself: never asked for in a form. */
const AUDIT_FIELDS = new Set(['creator', 'create_time', 'updater', 'update_time', 'deleted']);

const JAVA_TYPE: Array<[RegExp, string]> = [
  [/^(bigint)$/, 'Long'],
  [/^(tinyint|smallint|int|integer)$/, 'Integer'],
  [/^(decimal|numeric)$/, 'BigDecimal'],
  [/^(double|float)$/, 'Double'],
  [/^(datetime|timestamp|date)$/, 'LocalDateTime'],
  [/^(bit|boolean)$/, 'Boolean'],
];

export function javaTypeOf(dbType: string): string {
  return JAVA_TYPE.find(([pattern]) => pattern.test(dbType))?.[1] ?? 'String';
}

/** "class_id" → "classId". */
export function camel(name: string): string {
  return name.replace(/_([a-z0-9])/g, (_m, c: string) => c.toUpperCase());
}

/** "edu_student" → "EduStudent"; the first part is the module and stays out of the class: "Student". */
export function classNameOf(tableName: string): string {
  const parts = tableName.split('_');
  const kept = parts.length > 1 ? parts.slice(1) : parts;
  return kept.map((p) => p.charAt(0).toUpperCase() + p.slice(1)).join('');
}

function htmlTypeOf(column: DbColumn, javaType: string): string {
  if (javaType === 'LocalDateTime') return 'datetime';
  if (/(status|type|sex)$/.test(column.name)) return 'radio';
  if (/(picture|avatar|image)$/.test(column.name)) return 'imageUpload';
  if (column.type === 'text') return 'editor';
  return 'input';
}

/** A generation column from a database column, with the defaults a new import starts with. */
export function generationColumn(column: DbColumn, tableId: number, ordinal: number): Record<string, unknown> {
  const javaType = javaTypeOf(column.type);
  const audit = AUDIT_FIELDS.has(column.name);
  const flag = (value: boolean) => (value ? 'true' : 'false');
  return {
    tableId,
    ordinalPosition: ordinal,
    columnName: column.name,
    columnComment: column.comment,
    dataType: column.type,
    javaType,
    javaField: camel(column.name),
    primaryKey: column.primaryKey === true,
    createOperation: flag(!audit && column.primaryKey !== true),
    updateOperation: flag(!audit),
    listOperationResult: flag(column.name !== 'deleted' && column.name !== 'updater' && column.name !== 'update_time' && column.name !== 'creator'),
    listOperation: flag(!audit && column.primaryKey !== true && javaType !== 'BigDecimal'),
    nullable: flag(column.nullable),
    listOperationCondition: javaType === 'String' ? 'LIKE' : javaType === 'LocalDateTime' ? 'BETWEEN' : '=',
    htmlType: htmlTypeOf(column, javaType),
    dictType: '',
    example: '',
  };
}

/** The record of a newly imported table. */
export function generationTable(dataSourceConfigId: number, table: DbTable, author: string): Record<string, unknown> {
  const [moduleName = table.name, ...rest] = table.name.split('_');
  const businessName = rest.length > 0 ? rest.join('') : moduleName;
  return {
    dataSourceConfigId,
    tableName: table.name,
    tableComment: table.comment,
    className: classNameOf(table.name),
    author,
    remark: '',
    templateType: 1,
    frontType: 20,
    scene: 1,
    moduleName,
    businessName,
    classComment: table.comment,
    parentMenuId: null,
    genType: '0',
    genPath: '/',
    treeParentColumnId: null,
    treeNameColumnId: null,
    masterTableId: null,
    subJoinColumnId: null,
    subJoinMany: null,
  };
}
