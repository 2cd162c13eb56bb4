import { refuse } from '../../../server/envelope.js';
import type { ConsoleState } from '../../state.js';
import { CONSOLE_CODES } from '../../codes.js';
import type { ConsoleTable } from '../../table.js';
import type { Row, TableDescriptor } from '../../types.js';

// Stock per product and warehouse, and the record of every movement. Quantities are counted in
// whole thousandths so that many movements add up exactly.

export const STOCK_PREFIX = '/erp/stock';
export const STOCK_RECORD_PREFIX = '/erp/stock-record';

const names = [
  { name: 'productId', label: '产品编号', type: 'number' as const, noExport: true },
  { name: 'productName', label: '产品名称', type: 'text' as const },
  { name: 'categoryName', label: '产品分类', type: 'text' as const },
  { name: 'unitName', label: '产品单位', type: 'text' as const },
  { name: 'warehouseId', label: '仓库编号', type: 'number' as const, noExport: true },
  { name: 'warehouseName', label: '仓库', type: 'text' as const },
];

export const STOCK_TABLE: TableDescriptor = {
  prefix: STOCK_PREFIX,
  noun: '库存',
  exportName: '产品库存',
  fields: [...names, { name: 'count', label: '库存量', type: 'number' }],
  filters: [
    { name: 'productId', kind: 'equal' },
    { name: 'warehouseId', kind: 'equal' },
  ],
  actions: ['page', 'export-excel'],
  order: (a, b) => Number(a.productId) - Number(b.productId) || Number(a.warehouseId) - Number(b.warehouseId),
  rows: () => [],
};

export const STOCK_RECORD_TABLE: TableDescriptor = {
  prefix: STOCK_RECORD_PREFIX,
  noun: '库存明细',
  exportName: '产品库存明细',
  fields: [
    ...names,
    { name: 'bizType', label: '类型', type: 'dict', dict: 'erp_stock_record_biz_type' },
    { name: 'bizId', label: '业务编号', type: 'number', noExport: true },
    { name: 'bizNo', label: '出入库单号', type: 'text' },
    { name: 'count', label: '出入库数量', type: 'number' },
    { name: 'totalCount', label: '库存量', type: 'number' },
    { name: 'creatorName', label: '操作人', type: 'text' },
  ],
  filters: [
    { name: 'productId', kind: 'equal' },
    { name: 'warehouseId', kind: 'equal' },
    { name: 'bizType', kind: 'equal' },
    { name: 'bizNo', kind: 'contains' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'get', 'export-excel'],
  rows: () => [],
};

export const milli = (value: unknown): number => Math.round(Number(value ?? 0) * 1000);
export const fromMilli = (units: number): number => units / 1000;

/** One movement of a document's row: the quantity (thousandths, signed) in or out of a warehouse. */
export interface Movement {
  productId: number;
  warehouseId: number;
  units: number;
  bizType: number;
}

/** The stock book over the stock and record tables of the console state. */
export class StockBook {
  constructor(private readonly console: ConsoleState) {}

  private get stock(): ConsoleTable {
    return this.console.mustTable(STOCK_PREFIX);
  }

  private get records(): ConsoleTable {
    return this.console.mustTable(STOCK_RECORD_PREFIX);
  }

  row(productId: number, warehouseId: number): Row | undefined {
    return this.stock.find((r) => Number(r.productId) === productId && Number(r.warehouseId) === warehouseId);
  }

  count(productId: number): number {
    return fromMilli(this.stock.all().filter((r) => Number(r.productId) === productId).reduce((sum, r) => sum + milli(r.count), 0));
  }

  /** The names a stock row or record shows for a product and a warehouse. */
  private namesOf(productId: number, warehouseId: number): Record<string, unknown> {
    const product = this.console.table('/erp/product')?.find((r) => r.id === productId);
    const category = product && this.console.table('/erp/product-category')?.find((r) => r.id === Number(product.categoryId));
    const unit = product && this.console.table('/erp/product-unit')?.find((r) => r.id === Number(product.unitId));
    const warehouse = this.console.table('/erp/warehouse')?.find((r) => r.id === warehouseId);
    return {
      productId, warehouseId,
      productName: product?.name ?? `产品 ${productId}`, categoryName: category?.name ?? '', unitName: unit?.name ?? '',
      warehouseName: warehouse?.name ?? `仓库 ${warehouseId}`,
    };
  }

  /** Refuses, naming the first, movements that would take a stock below zero. */
  check(movements: Movement[]): void {
    const after = new Map<string, number>();
    for (const m of movements) {
      const key = `${m.productId}:${m.warehouseId}`;
      const now = after.get(key) ?? milli(this.row(m.productId, m.warehouseId)?.count);
      after.set(key, now + m.units);
    }
    for (const [key, units] of after) {
      if (units >= 0) continue;
      const [productId, warehouseId] = key.split(':').map(Number) as [number, number];
      const n = this.namesOf(productId, warehouseId);
      const have = fromMilli(milli(this.row(productId, warehouseId)?.count));
      refuse(CONSOLE_CODES.invalid, `产品「${String(n.productName)}」在「${String(n.warehouseName)}」的库存不足：现有 ${have}，操作后为 ${fromMilli(units)}`);
    }
  }

  /** Applies checked movements and records each one. */
  apply(movements: Movement[], bizId: number, bizNo: string, creatorName: string): void {
    for (const m of movements) {
      const names = this.namesOf(m.productId, m.warehouseId);
      const row = this.row(m.productId, m.warehouseId);
      const total = milli(row?.count) + m.units;
      if (row) this.stock.patch(row.id, { ...names, count: fromMilli(total) });
      else this.stock.create({ ...names, count: fromMilli(total) });
      this.records.create({ ...names, bizType: m.bizType, bizId, bizNo, count: fromMilli(m.units), totalCount: fromMilli(total), creatorName });
    }
  }
}
