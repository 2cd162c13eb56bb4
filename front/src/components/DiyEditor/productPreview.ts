// What the product and activity widgets show: their products read by id, activity prices folded in.

import type { Spu } from '@/api/mall/product/spu'

/** A product as a card shows it; money in fen. */
export interface ShownProduct {
  id?: number
  name?: string
  introduction?: string
  picUrl?: string
  price?: number
  marketPrice?: number
  salesCount?: number
  stock?: number
  /** Points mall: points asked besides the price. */
  point?: number
}

/** An activity as list-by-ids returns it: its product and per-SKU settings. */
export interface ShownActivity {
  spuId?: number
  stock?: number
  totalStock?: number
  products?: Array<Record<string, unknown>>
}

/** The activity kinds a widget shows, with the SKU field holding the activity price. */
export type ActivityKind = 'combination' | 'seckill' | 'point'

const PRICE_FIELD: Record<Exclude<ActivityKind, 'point'>, string> = { combination: 'combinationPrice', seckill: 'seckillPrice' }

const numeric = (value: unknown): number | undefined => (typeof value === 'number' && Number.isFinite(value) ? value : undefined)

function lowest(values: Array<number | undefined>): number | undefined {
  const known = values.filter((value): value is number => value !== undefined)
  return known.length > 0 ? Math.min(...known) : undefined
}

/** The distinct product ids of activities, in order. */
export function activitySpuIds(activities: readonly ShownActivity[]): number[] {
  return [...new Set(activities.map((activity) => activity.spuId).filter((id): id is number => typeof id === 'number'))]
}

/**
 * One card per activity whose product exists: group-buy and flash-sale cards show the lower of the
 * product's price and the activity's lowest SKU price; points-mall cards take the activity's stock,
 * total stock and its cheapest SKU's points and price.
 */
export function activityProducts(kind: ActivityKind, activities: readonly ShownActivity[], spus: readonly Spu[]): ShownProduct[] {
  const shown: ShownProduct[] = []
  for (const activity of activities) {
    const spu = spus.find((candidate) => candidate.id === activity.spuId)
    if (spu === undefined) continue
    const product: ShownProduct = { ...spu }
    const skus = activity.products ?? []
    if (kind === 'point') {
      const cheapest = [...skus].sort((a, b) => (numeric(a.point) ?? Infinity) - (numeric(b.point) ?? Infinity))[0]
      product.stock = activity.stock
      Object.assign(product, { totalStock: activity.totalStock })
      product.point = numeric(cheapest?.point)
      product.price = numeric(cheapest?.price) ?? 0
    } else {
      const activityPrice = lowest(skus.map((sku) => numeric(sku[PRICE_FIELD[kind]])))
      product.price = lowest([numeric(spu.price), activityPrice])
    }
    shown.push(product)
  }
  return shown
}
