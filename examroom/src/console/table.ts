import { refuse } from '../server/envelope.js';
import { CONSOLE_CODES } from './codes.js';
import { parseTime } from './times.js';
import type { FieldSpec, FilterSpec, Row, TableDescriptor } from './types.js';

/** The query parameters of a request, as the client's encoder sends them. */
export interface QueryReader {
  query(name: string): string | undefined;
  queryAll(name: string): string[];
}

/** Values a dictionary type admits (texts); undefined when the type is unknown. */
export type DictValues = (dictType: string) => string[] | undefined;

export interface PageResult {
  list: Row[];
  total: number;
}

export const MAX_PAGE_SIZE = 200;

const isEmpty = (v: unknown) => v === undefined || v === null || v === '' || (Array.isArray(v) && v.length === 0);

/** One entity's records in memory, with the checks and filters its descriptor declares. */
export class ConsoleTable {
  private rows: Row[];
  private nextId: number;

  constructor(
    readonly descriptor: TableDescriptor,
    private readonly dictValues: DictValues,
    now: number = Date.now(),
  ) {
    let id = 0;
    const seeds = descriptor.rows();
    this.rows = seeds.map((seed, index) => {
      id = seed.id ?? id + 1;
      // Sample rows without a time were made a day apart, the last one a day ago.
      const createTime = seed.createTime ?? now - (seeds.length - index) * 86_400_000;
      return { ...seed, id, createTime } as Row;
    });
    this.nextId = Math.max(0, ...this.rows.map((r) => r.id)) + 1;
  }

  get noun(): string {
    return this.descriptor.noun;
  }

  all(): Row[] {
    return this.rows.map((r) => ({ ...r }));
  }

  /** The rows the query's filters admit, in the table's order. */
  filtered(reader: QueryReader): Row[] {
    const filters = this.descriptor.filters.map((f) => ({ spec: f, test: this.filterTest(f, reader) })).filter((f) => f.test);
    const order = this.descriptor.order ?? ((a: Row, b: Row) => b.id - a.id);
    return this.rows.filter((row) => filters.every((f) => f.test!(row[f.spec.field ?? f.spec.name]))).sort(order).map((r) => ({ ...r }));
  }

  /** One page of the filtered rows; `keep` narrows them further (a rule no declared filter states). */
  page(reader: QueryReader, keep: (row: Row) => boolean = () => true): PageResult {
    const pageNo = wholeNumber(reader.query('pageNo'), 'pageNo', 1);
    const pageSize = wholeNumber(reader.query('pageSize'), 'pageSize', 10);
    if (pageNo < 1) refuse(CONSOLE_CODES.invalid, `页码 pageNo 最小值为 1，收到 ${pageNo}`);
    if (pageSize < 1 || pageSize > MAX_PAGE_SIZE) refuse(CONSOLE_CODES.invalid, `每页条数 pageSize 应在 1 到 ${MAX_PAGE_SIZE} 之间，收到 ${pageSize}`);
    const rows = this.filtered(reader).filter(keep);
    const first = (pageNo - 1) * pageSize;
    return { list: rows.slice(first, first + pageSize), total: rows.length };
  }

  /** Enabled rows with the simple-list fields, for pickers. */
  simpleList(): Array<Record<string, unknown>> {
    const fields = this.descriptor.simpleFields ?? ['id', 'name'];
    const hasStatus = this.descriptor.fields.some((f) => f.name === 'status');
    const order = this.descriptor.order ?? ((a: Row, b: Row) => a.id - b.id);
    return [...this.rows]
      .filter((r) => !hasStatus || String(r.status) === '0')
      .sort(order)
      .map((r) => Object.fromEntries(fields.map((f) => [f, r[f] ?? null])));
  }

  get(id: number): Row {
    const row = this.rows.find((r) => r.id === id);
    if (!row) refuse(CONSOLE_CODES.notFound, `${this.noun}不存在（编号 ${id}）`);
    return { ...row };
  }

  find(predicate: (row: Row) => boolean): Row | undefined {
    const row = this.rows.find(predicate);
    return row ? { ...row } : undefined;
  }

  /** Adds a record; `id` when the record's id is another entity's (a member's brokerage record), else the next free one. */
  create(input: Record<string, unknown>, now: number = Date.now(), id?: number): number {
    const values = this.checked(input, undefined);
    this.checkParent(values, undefined);
    if (id !== undefined && this.rows.some((r) => r.id === id)) refuse(CONSOLE_CODES.duplicate, `${this.noun}已经存在（编号 ${id}）`);
    const row = { ...values, id: id ?? this.nextId, createTime: now } as Row;
    this.nextId = Math.max(this.nextId, row.id + 1);
    this.rows.push(row);
    return row.id;
  }

  update(input: Record<string, unknown>): void {
    const id = idOf(input.id, 'id');
    const index = this.rows.findIndex((r) => r.id === id);
    if (index < 0) refuse(CONSOLE_CODES.notFound, `${this.noun}不存在（编号 ${id}）`);
    const existing = this.rows[index]!;
    const values = this.checked(input, existing);
    this.checkParent(values, existing);
    this.rows[index] = { ...existing, ...values };
  }

  /** Changes named fields of one record without the full-record checks (server-side changes). */
  patch(id: number, values: Record<string, unknown>): void {
    const row = this.rows.find((r) => r.id === id);
    if (!row) refuse(CONSOLE_CODES.notFound, `${this.noun}不存在（编号 ${id}）`);
    Object.assign(row, values, { id });
  }

  updateStatus(input: Record<string, unknown>): void {
    const id = idOf(input.id, 'id');
    const spec = this.descriptor.fields.find((f) => f.name === 'status');
    if (!spec) refuse(CONSOLE_CODES.invalid, `${this.noun}没有状态`);
    const row = this.rows.find((r) => r.id === id);
    if (!row) refuse(CONSOLE_CODES.notFound, `${this.noun}不存在（编号 ${id}）`);
    if (isEmpty(input.status)) refuse(CONSOLE_CODES.invalid, '状态不能为空');
    row.status = this.coerce(spec, input.status);
  }

  delete(id: number): void {
    const index = this.rows.findIndex((r) => r.id === id);
    if (index < 0) refuse(CONSOLE_CODES.notFound, `${this.noun}不存在（编号 ${id}）`);
    this.refuseParents([id]);
    this.rows.splice(index, 1);
  }

  /** Deletes every listed record, or none when one of them does not exist. */
  deleteMany(ids: number[]): void {
    if (ids.length === 0) refuse(CONSOLE_CODES.invalid, '请选择要删除的数据');
    const missing = ids.filter((id) => !this.rows.some((r) => r.id === id));
    if (missing.length > 0) refuse(CONSOLE_CODES.notFound, `${this.noun}不存在（编号 ${missing.join(',')}）`);
    this.refuseParents(ids);
    const gone = new Set(ids);
    this.rows = this.rows.filter((r) => !gone.has(r.id));
  }

  /** In a tree: the parent exists (or is 0) and is neither the record nor below it. */
  private checkParent(values: Record<string, unknown>, existing: Row | undefined): void {
    const tree = this.descriptor.tree;
    if (!tree) return;
    const parentId = Number(values[tree.parentField] ?? 0);
    if (parentId === 0) return;
    if (!this.rows.some((r) => r.id === parentId)) refuse(CONSOLE_CODES.invalid, tree.noParent);
    if (!existing) return;
    for (let at: number | undefined = parentId; at && at !== 0; at = Number(this.rows.find((r) => r.id === at)?.[tree.parentField] ?? 0)) {
      if (at === existing.id) refuse(CONSOLE_CODES.invalid, tree.ownDescendant);
    }
  }

  /** In a tree, a record with children that stay cannot go. */
  private refuseParents(ids: number[]): void {
    const tree = this.descriptor.tree;
    if (!tree) return;
    const gone = new Set(ids);
    if (this.rows.some((r) => !gone.has(r.id) && gone.has(Number(r[tree.parentField])))) refuse(CONSOLE_CODES.invalid, tree.hasChildren);
  }

  /** The declared fields of `input`, checked and converted; fields left out keep `existing`'s values. */
  private checked(input: Record<string, unknown>, existing: Row | undefined): Record<string, unknown> {
    if (!input || typeof input !== 'object' || Array.isArray(input)) refuse(CONSOLE_CODES.invalid, '请求体应为 JSON 对象');
    const values: Record<string, unknown> = {};
    for (const spec of this.descriptor.fields) {
      let value = spec.name in input ? input[spec.name] : existing ? existing[spec.name] : spec.defaultValue;
      if (isEmpty(value)) {
        if (spec.required) refuse(CONSOLE_CODES.invalid, spec.required);
        value = spec.type === 'list' ? [] : null;
      } else {
        value = this.coerce(spec, value);
      }
      if (spec.unique && !isEmpty(value)) {
        const clash = this.rows.find((r) => r.id !== existing?.id && String(r[spec.name]) === String(value));
        if (clash) refuse(CONSOLE_CODES.duplicate, spec.unique);
      }
      values[spec.name] = value;
    }
    return values;
  }

  private coerce(spec: FieldSpec, value: unknown): unknown {
    switch (spec.type) {
      case 'number': {
        const n = typeof value === 'number' ? value : typeof value === 'string' && value.trim() !== '' ? Number(value) : NaN;
        if (!Number.isFinite(n)) refuse(CONSOLE_CODES.invalid, `${spec.label}必须是数字，收到 ${JSON.stringify(value)}`);
        if (spec.wholeNumber && !Number.isInteger(n)) refuse(CONSOLE_CODES.invalid, `${spec.label}必须是整数，收到 ${JSON.stringify(value)}`);
        return n;
      }
      case 'dict': {
        const allowed = spec.dict ? this.dictValues(spec.dict) : undefined;
        if (typeof value !== 'number' && typeof value !== 'string' && typeof value !== 'boolean') {
          refuse(CONSOLE_CODES.invalid, `${spec.label}的取值无效：${JSON.stringify(value)}`);
        }
        if (allowed && !allowed.includes(String(value))) {
          refuse(CONSOLE_CODES.invalid, `${spec.label}的取值无效：${JSON.stringify(value)}（可选 ${allowed.join('、')}）`);
        }
        return value;
      }
      case 'datetime': {
        const t = parseTime(value);
        if (t === undefined) refuse(CONSOLE_CODES.invalid, `${spec.label}不是有效的时间：${JSON.stringify(value)}`);
        return t;
      }
      case 'boolean':
        if (value === true || value === 'true') return true;
        if (value === false || value === 'false') return false;
        return refuse(CONSOLE_CODES.invalid, `${spec.label}应为 true 或 false`);
      case 'list':
        if (!Array.isArray(value)) refuse(CONSOLE_CODES.invalid, `${spec.label}应为列表`);
        return value;
      case 'object':
        if (typeof value !== 'object' || value === null || Array.isArray(value)) refuse(CONSOLE_CODES.invalid, `${spec.label}应为 JSON 对象`);
        return value;
      case 'text':
        if (typeof value !== 'string' && typeof value !== 'number') refuse(CONSOLE_CODES.invalid, `${spec.label}应为文本`);
        return String(value);
    }
  }

  private filterTest(filter: FilterSpec, reader: QueryReader): ((value: unknown) => boolean) | undefined {
    const spec = this.descriptor.fields.find((f) => f.name === (filter.field ?? filter.name));
    const label = spec?.label ?? filter.name;
    if (filter.kind === 'range') {
      const [from, to] = rangeOf(reader, filter.name);
      if (from === undefined && to === undefined) return undefined;
      const start = from === undefined ? -Infinity : parseTime(from);
      const end = to === undefined ? Infinity : parseTime(to);
      if (start === undefined || end === undefined) refuse(CONSOLE_CODES.invalid, `${label}的时间范围无效：${from ?? ''} ~ ${to ?? ''}`);
      return (v) => typeof v === 'number' && v >= start && v <= end;
    }
    const wanted = reader.query(filter.name);
    if (wanted === undefined || wanted === '') return undefined;
    if (filter.kind === 'contains') return (v) => v !== null && v !== undefined && String(v).includes(wanted);
    if (filter.kind === 'includes') return (v) => Array.isArray(v) && v.some((item) => String(item) === wanted);
    return (v) => v !== null && v !== undefined && String(v) === wanted;
  }
}

/** Both ends of a range parameter: name[0] and name[1], or the name given twice (either may be empty). */
function rangeOf(reader: QueryReader, name: string): [string | undefined, string | undefined] {
  const indexed = [reader.query(`${name}[0]`), reader.query(`${name}[1]`)];
  const plain = reader.queryAll(name).length > 0 ? reader.queryAll(name) : reader.queryAll(`${name}[]`);
  const [from, to] = indexed.some((v) => v !== undefined) ? indexed : [plain[0], plain[1]];
  return [from || undefined, to || undefined];
}

function wholeNumber(text: string | undefined, name: string, fallback: number): number {
  if (text === undefined || text === '') return fallback;
  if (!/^-?\d+$/.test(text)) refuse(CONSOLE_CODES.invalid, `参数 ${name} 应为整数，收到 ${text}`);
  return Number(text);
}

export function idOf(value: unknown, name: string): number {
  if (isEmpty(value)) refuse(CONSOLE_CODES.invalid, `缺少参数 ${name}`);
  const n = typeof value === 'number' ? value : /^\d+$/.test(String(value)) ? Number(value) : NaN;
  if (!Number.isInteger(n)) refuse(CONSOLE_CODES.invalid, `参数 ${name} 应为整数编号，收到 ${String(value)}`);
  return n;
}

/** "1,2,3" → [1, 2, 3]; a malformed entry fails the request. */
export function idsOf(text: string | undefined): number[] {
  if (text === undefined || text.trim() === '') refuse(CONSOLE_CODES.invalid, '缺少参数 ids');
  return text.split(',').map((part) => idOf(part.trim(), 'ids'));
}
