// The SKU rows of a product: one per combination of its property values. Everything here is pure
// (lists in, lists out) so the table, the editor and the promotion forms share one rule set.

import type { Sku, SkuProperty } from '@/api/mall/product/sku'

export type { SkuProperty }

/** A sellable variant as the editor holds it (money in yuan while editing; callers may add fields). */
export interface SkuRow extends Sku {
  spuId?: number
  [extra: string]: unknown
}

/** A property of the product with the values chosen for it. */
export interface PropertyAndValues {
  id: number
  name: string
  values?: { id: number; name: string }[]
}

/** A check of one SKU field, read by dotted path (e.g. "stock" or "productConfig.stock"). */
export interface RuleConfig {
  name: string
  rule: (value: unknown) => boolean
  message: string
}

export const EMPTY_VALUES_WARNING = '存在属性属性值为空，请先检查完善属性值后重试！！！'
export const SKU_RULE_PREFIX = '请检查商品各行相关属性配置，'

const atLeast = (minimum: number) => (value: unknown) => Number(value) >= minimum

/** The editor's checks, in the order they are tried on each row. */
export const DEFAULT_SKU_RULES: readonly RuleConfig[] = [
  { name: 'stock', rule: atLeast(1), message: '商品库存必须大于等于 1 ！！！' },
  { name: 'price', rule: atLeast(0.01), message: '商品销售价格必须大于等于 0.01 元！！！' },
  { name: 'marketPrice', rule: atLeast(0.01), message: '商品市场价格必须大于等于 0.01 元！！！' },
  { name: 'costPrice', rule: atLeast(0), message: '商品成本价格必须大于等于 0.00 元！！！' },
]

/** A new row: every number 0, every text empty, no properties yet (the batch row keeps none). */
export function blankSku(): SkuRow {
  return {
    price: 0,
    marketPrice: 0,
    costPrice: 0,
    barCode: '',
    picUrl: '',
    stock: 0,
    weight: 0,
    volume: 0,
    firstBrokeragePrice: 0,
    secondBrokeragePrice: 0,
  }
}

/** The value at a dotted path of `record`; undefined where a step is missing. */
export function valueAtPath(record: unknown, path: string): unknown {
  let current: unknown = record
  for (const key of path.split('.')) {
    if (current === null || typeof current !== 'object') return undefined
    current = (current as Record<string, unknown>)[key]
  }
  return current
}

/** Every combination, the first list varying slowest; no combination when a list is empty. */
function cartesian(groups: SkuProperty[][]): SkuProperty[][] {
  const [first, ...rest] = groups
  if (!first) return []
  if (rest.length === 0) return first.map((entry) => [entry])
  const tails = cartesian(rest)
  return first.flatMap((entry) => tails.map((tail) => [entry, ...tail]))
}

function sameEntry(a: SkuProperty, b: SkuProperty): boolean {
  const keysA = Object.keys(a)
  const keysB = Object.keys(b)
  return keysA.length === keysB.length && keysA.every((key) => (a as unknown as Record<string, unknown>)[key] === (b as unknown as Record<string, unknown>)[key])
}

/** Same entries, same order, same fields. */
export function sameProperties(a: SkuProperty[] | undefined, b: SkuProperty[] | undefined): boolean {
  const left = a ?? []
  const right = b ?? []
  return left.length === right.length && left.every((entry, index) => sameEntry(entry, right[index]!))
}

/** How many different properties the rows use. */
export function distinctPropertyCount(skus: readonly SkuRow[]): number {
  const ids = new Set<number>()
  for (const sku of skus) for (const property of sku.properties ?? []) ids.add(property.propertyId)
  return ids.size
}

/** Whether some property has no value yet. */
export function hasEmptyProperty(properties: readonly PropertyAndValues[]): boolean {
  return properties.some((property) => (property.values ?? []).length === 0)
}

/**
 * The rows for `properties`: when the current rows use as many properties as the list has, they
 * stay (with what was typed into them) and only missing combinations are appended as blank rows;
 * otherwise every row is replaced.
 */
export function generateSkus(properties: readonly PropertyAndValues[], current: readonly SkuRow[]): SkuRow[] {
  const groups = properties.map((property) =>
    (property.values ?? []).map((value) => ({
      propertyId: property.id,
      propertyName: property.name,
      valueId: value.id,
      valueName: value.name,
    })),
  )
  const rows = distinctPropertyCount(current) === properties.length ? [...current] : []
  for (const combination of cartesian(groups)) {
    if (!rows.some((row) => sameProperties(row.properties, combination))) rows.push({ ...blankSku(), properties: combination })
  }
  return rows
}

/** Whether the property list's change calls for new rows (a property added or removed, all with values). */
export function needsRegeneration(properties: readonly PropertyAndValues[], current: readonly SkuRow[]): boolean {
  return distinctPropertyCount(current) !== properties.length && !hasEmptyProperty(properties)
}

/** The property list of a loaded product, in the order its rows first name each property and value. */
export function propertiesFromSkus(skus: readonly SkuRow[]): PropertyAndValues[] {
  const properties: PropertyAndValues[] = []
  for (const sku of skus) {
    for (const entry of sku.properties ?? []) {
      let property = properties.find((candidate) => candidate.id === entry.propertyId)
      if (!property) {
        property = { id: entry.propertyId, name: entry.propertyName ?? '', values: [] }
        properties.push(property)
      }
      const values = property.values!
      if (!values.some((value) => value.id === entry.valueId)) values.push({ id: entry.valueId, name: entry.valueName ?? '' })
    }
  }
  return properties
}

/** The first failure of the rows as the warning to show, or null when every row passes. */
export function skuFailure(properties: readonly PropertyAndValues[], skus: readonly SkuRow[], rules: readonly RuleConfig[]): string | null {
  if (hasEmptyProperty(properties)) return EMPTY_VALUES_WARNING
  for (const sku of skus) {
    for (const rule of rules) {
      if (!rule.rule(valueAtPath(sku, rule.name))) return SKU_RULE_PREFIX + rule.message
    }
  }
  return null
}

/** The batch row's values copied onto every row, only into fields the row has (its properties stay). */
export function applyBatch(batch: SkuRow, skus: SkuRow[]): void {
  for (const sku of skus) {
    for (const key of Object.keys(batch)) {
      if (key !== 'properties' && key in sku) sku[key] = batch[key]
    }
  }
}

/** The rows less the first one with `properties`. */
export function withoutRow(skus: readonly SkuRow[], properties: SkuProperty[] | undefined): SkuRow[] {
  const index = skus.findIndex((sku) => sameProperties(sku.properties, properties))
  return index < 0 ? [...skus] : skus.filter((_sku, at) => at !== index)
}
