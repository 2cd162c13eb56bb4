// The per-SKU settings of an activity as the server checks them: every SKU belongs to its product,
// appears once, and its money (fen) and counts are whole numbers of at least 0.

import { refuse } from '../../../server/envelope.js';
import { CONSOLE_CODES } from '../../codes.js';
import type { ConsoleTable } from '../../table.js';
import type { Row } from '../../types.js';

type Json = Record<string, unknown>;

/** A kind's setting fields that must be whole numbers, with their names on screen. */
export interface SettingFields {
  /** Field → label. */
  wholeNumbers: Record<string, string>;
  /** Settings may span several products (discounts); else every setting is of the activity's product. */
  severalProducts?: boolean;
}

function wholeNumberAtLeastZero(value: unknown, label: string): number {
  const n = typeof value === 'number' ? value : typeof value === 'string' && value.trim() !== '' ? Number(value) : NaN;
  if (!Number.isFinite(n)) refuse(CONSOLE_CODES.invalid, `${label}必须是数字，收到 ${JSON.stringify(value)}`);
  if (!Number.isInteger(n)) refuse(CONSOLE_CODES.invalid, `${label}必须是整数，收到 ${JSON.stringify(value)}`);
  if (n < 0) refuse(CONSOLE_CODES.invalid, `${label}不能小于 0`);
  return n;
}

/** The product of `spuId` with its SKUs; refused when unknown. */
export function productOf(spus: ConsoleTable, spuId: unknown): Row & { skus: Json[] } {
  const id = Number(spuId);
  const spu = spus.find((row) => row.id === id);
  if (!spu) refuse(CONSOLE_CODES.invalid, `商品不存在（编号 ${String(spuId)}）`);
  return spu as Row & { skus: Json[] };
}

/** Refused unless `skuId` is one of the product's SKUs. */
export function skuOf(spu: Row & { skus: Json[] }, skuId: unknown): Json {
  const sku = spu.skus.find((s) => Number(s.id) === Number(skuId));
  if (!sku) refuse(CONSOLE_CODES.invalid, `商品「${String(spu.name)}」没有规格 ${String(skuId)}`);
  return sku;
}

/** The settings of `body.products`, checked; refused when empty, foreign, repeated or fractional. */
export function checkedProducts(body: Json, spus: ConsoleTable, fields: SettingFields): Json[] {
  const products = body.products;
  if (!Array.isArray(products) || products.length === 0) refuse(CONSOLE_CODES.invalid, '活动商品不能为空');
  const seen = new Set<number>();
  return products.map((entry: unknown) => {
    if (!entry || typeof entry !== 'object' || Array.isArray(entry)) refuse(CONSOLE_CODES.invalid, '活动商品的配置应为 JSON 对象');
    const setting = { ...(entry as Json) };
    const spuId = fields.severalProducts ? setting.spuId : body.spuId;
    const spu = productOf(spus, spuId);
    const skuId = Number(skuOf(spu, setting.skuId).id);
    if (seen.has(skuId)) refuse(CONSOLE_CODES.invalid, `规格 ${skuId} 重复配置`);
    seen.add(skuId);
    for (const [field, label] of Object.entries(fields.wholeNumbers)) setting[field] = wholeNumberAtLeastZero(setting[field], label);
    return { ...setting, spuId: spu.id, skuId };
  });
}

/** What a list row shows of the activity's product. */
export function figuresOf(spu: Row): Json {
  return { spuName: spu.name, picUrl: spu.picUrl, marketPrice: spu.marketPrice };
}
