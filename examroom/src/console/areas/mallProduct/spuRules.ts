// What the server decides about products: the list tabs, the figures summed from the SKUs, and the
// checks of a saved product (prices in whole fen).

import { refuse } from '../../../server/envelope.js';
import { CONSOLE_CODES } from '../../codes.js';
import type { Row } from '../../types.js';

type Json = Record<string, unknown>;

export const SPU_STATUS = { RECYCLE: -1, DISABLE: 0, ENABLE: 1 } as const;

/** Stock at or below this (and above 0) puts an on- or off-shelf product in "警戒库存". */
export const ALERT_STOCK = 10;

/** Tab types of the product list: 出售中, 仓库中, 已售罄, 警戒库存, 回收站. */
export const TAB_TYPES = [0, 1, 2, 3, 4] as const;

/** Whether a product belongs in a tab of the list. */
export function inTab(tabType: number, row: Row): boolean {
  const status = Number(row.status);
  const stock = Number(row.stock);
  switch (tabType) {
    case 0:
      return status === SPU_STATUS.ENABLE;
    case 1:
      return status === SPU_STATUS.DISABLE;
    case 2:
      return status !== SPU_STATUS.RECYCLE && stock === 0;
    case 3:
      return status !== SPU_STATUS.RECYCLE && stock > 0 && stock <= ALERT_STOCK;
    case 4:
      return status === SPU_STATUS.RECYCLE;
    default:
      return refuse(CONSOLE_CODES.invalid, `商品列表的 tabType 应为 0 到 4，收到 ${tabType}`);
  }
}

/** The product's list figures from its SKUs: the lowest prices and the whole stock. */
export function summary(skus: Json[]): Json {
  const lowest = (field: string) => Math.min(...skus.map((s) => Number(s[field])));
  return {
    price: lowest('price'),
    marketPrice: lowest('marketPrice'),
    costPrice: lowest('costPrice'),
    stock: skus.reduce((sum, s) => sum + Number(s.stock), 0),
  };
}

/** The money fields of a SKU (fen on the wire) with their names for messages. */
export const SKU_MONEY: Array<[string, string]> = [
  ['price', '销售价'],
  ['marketPrice', '市场价'],
  ['costPrice', '成本价'],
  ['firstBrokeragePrice', '一级返佣'],
  ['secondBrokeragePrice', '二级返佣'],
];

/** A whole number ≥ 0 as the server's integer field takes it; a fraction (yuan sent as fen) is refused. */
export function wholeAtLeastZero(value: unknown, label: string, fallback?: number): number {
  if ((value === undefined || value === null || value === '') && fallback !== undefined) return fallback;
  if (typeof value !== 'number' || !Number.isInteger(value)) refuse(CONSOLE_CODES.invalid, `${label}必须是整数，收到 ${JSON.stringify(value)}`);
  if (value < 0) refuse(CONSOLE_CODES.invalid, `${label}不能小于 0，收到 ${value}`);
  return value;
}

export function decimalAtLeastZero(value: unknown, label: string): number {
  if (value === undefined || value === null || value === '') return 0;
  if (typeof value !== 'number' || !Number.isFinite(value) || value < 0) refuse(CONSOLE_CODES.invalid, `${label}应为不小于 0 的数字，收到 ${JSON.stringify(value)}`);
  return value;
}

export function textOf(value: unknown, label: string, options: { required?: string; max?: number } = {}): string {
  if (value === undefined || value === null || value === '') {
    if (options.required) refuse(CONSOLE_CODES.invalid, options.required);
    return '';
  }
  if (typeof value !== 'string') refuse(CONSOLE_CODES.invalid, `${label}应为文本`);
  if (options.max !== undefined && value.length > options.max) refuse(CONSOLE_CODES.invalid, `${label}最多 ${options.max} 个字符`);
  return value;
}

/** The same property values in the same order: the SKU is the same variant. */
export function sameVariant(a: Json, b: Json): boolean {
  const left = (a.properties as Json[] | undefined) ?? [];
  const right = (b.properties as Json[] | undefined) ?? [];
  return left.length === right.length && left.every((p, i) => Number(p.valueId) === Number(right[i]!.valueId));
}
