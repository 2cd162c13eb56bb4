// The product of an activity form: its SKUs, each with the activity's setting for it
// (`productConfig`), and the conversion of those settings between the wire (fen) and the form (yuan).

import type { Spu } from '@/api/mall/product/spu'
import { fenToYuan, yuanToFen } from '@/utils'
import type { PropertyAndValues, SkuRow } from '@/views/mall/product/spu/components'
import { propertiesFromSkus } from '@/views/mall/product/spu/components/skuBuilder'

/** A SKU of an activity form: its own figures stay as the server sent them (fen). */
export interface ActivitySku<Config> extends SkuRow {
  productConfig: Config
}

export interface ActivitySpu<Config> extends Spu {
  skus: ActivitySku<Config>[]
}

/** One chosen product with its property list, as the chosen-product table takes it. */
export interface SpuProperty<Config> {
  spuId: number
  spuDetail: ActivitySpu<Config>
  propertyList: PropertyAndValues[]
}

/** How an activity kind sets up a SKU: its new setting and which of its fields are money. */
export interface ActivityKind<Config> {
  newConfig: (sku: SkuRow, spuId: number) => Config
  moneyFields: readonly (keyof Config & string)[]
}

type Settings = Record<string, unknown>

/** Money fields of a setting from fen to yuan (numbers with two decimals). */
export function configToYuan<Config>(config: Config, moneyFields: readonly string[]): Config {
  const copy = { ...config } as Settings
  for (const field of moneyFields) copy[field] = Number(fenToYuan(copy[field] as number | undefined))
  return copy as Config
}

/** Money fields of a setting from yuan to fen: 100 × value, rounded (9.99 → 999). */
export function configToFen<Config>(config: Config, moneyFields: readonly string[]): Config {
  const copy = { ...config } as Settings
  for (const field of moneyFields) copy[field] = yuanToFen(copy[field] as number | undefined)
  return copy as Config
}

/**
 * The product prepared for the form: all its SKUs, or only `skuIds`; each with the stored setting
 * of that SKU (money in yuan) or the kind's new one.
 */
export function activitySpu<Config extends { skuId?: number }>(
  spu: Spu,
  kind: ActivityKind<Config>,
  skuIds?: readonly number[],
  stored: readonly Config[] = [],
): SpuProperty<Config> {
  const spuId = spu.id ?? 0
  const all = (spu.skus ?? []) as SkuRow[]
  const kept = skuIds === undefined ? all : all.filter((sku) => sku.id !== undefined && skuIds.includes(sku.id))
  const skus = kept.map((sku) => {
    const saved = stored.find((config) => config.skuId === sku.id)
    const productConfig = saved ? configToYuan(saved, kind.moneyFields) : kind.newConfig(sku, spuId)
    return { ...sku, productConfig }
  })
  const spuDetail: ActivitySpu<Config> = { ...spu, skus }
  return { spuId, spuDetail, propertyList: propertiesFromSkus(skus) }
}
