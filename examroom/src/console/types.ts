/** Shapes of the console's tables: a table is declared by a descriptor and kept in memory. */

export type FieldType = 'text' | 'number' | 'dict' | 'datetime' | 'boolean' | 'list' | 'object';

export interface FieldSpec {
  name: string;
  /** What the record's column is called on screen (export headers, messages). */
  label: string;
  type: FieldType;
  /** Dictionary type whose values the field takes (type "dict"). */
  dict?: string;
  /** Message when a create or update leaves the field empty. */
  required?: string;
  /** Message when another record already has this value. */
  unique?: string;
  /** Value given on create when the record leaves the field out. */
  defaultValue?: unknown;
  /** Kept out of the spreadsheet export. */
  noExport?: boolean;
  /** Numbers only: whole numbers (money in fen), a fraction is refused as the server's integer field would. */
  wholeNumber?: boolean;
}

/** How a query parameter narrows the rows: equal value, substring, a list field holding the value, or a time range name[0]/name[1]. */
export type FilterKind = 'equal' | 'contains' | 'includes' | 'range';

export interface FilterSpec {
  name: string;
  kind: FilterKind;
  /** The record field filtered; default: `name`. */
  field?: string;
}

export type TableAction =
  | 'page'
  | 'list'
  | 'simple-list'
  | 'list-all-simple'
  | 'get'
  | 'create'
  | 'update'
  | 'delete'
  | 'delete-list'
  | 'update-status'
  | 'export'
  | 'export-excel';

export type Row = Record<string, unknown> & { id: number };

export interface TableDescriptor {
  /** Address below /admin-api, as "/system/post". */
  prefix: string;
  /** Permission texts are <permission>:<action>; default: the prefix's parts joined by ":". */
  permission?: string;
  /** What one record is called ("岗位"), for messages. */
  noun: string;
  /** Sheet and file name of the export ("岗位列表"). */
  exportName?: string;
  fields: FieldSpec[];
  filters: FilterSpec[];
  actions: TableAction[];
  /** Fields of the simple list (pickers); the list holds enabled rows only when the table has `status`. */
  simpleFields?: string[];
  /** Row order of page, list and export; default: newest id first. */
  order?: (a: Row, b: Row) => number;
  /** A tree table: records name their parent (0 at the top); the checks' messages. */
  tree?: { parentField: string; noParent: string; hasChildren: string; ownDescendant: string };
  /** Sample rows; `createTime` may be left out. */
  rows: () => Array<Omit<Row, 'id'> & { id?: number }>;
}
