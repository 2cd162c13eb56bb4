// A product's sellable variants (SKUs) as the product endpoints carry them; they have no
// endpoints of their own.

/** One property value of a SKU, in the order of the product's property list. */
export interface SkuProperty {
  propertyId: number
  propertyName?: string
  valueId: number
  valueName?: string
}

/** A SKU; money fields are fen on the wire and yuan while edited. */
export interface Sku {
  id?: number
  name?: string
  /** Empty or absent for a single-variant product. */
  properties?: SkuProperty[]
  price?: number | string
  marketPrice?: number | string
  costPrice?: number | string
  barCode?: string
  picUrl?: string
  stock?: number
  /** kg */
  weight?: number
  /** m³ */
  volume?: number
  firstBrokeragePrice?: number | string
  secondBrokeragePrice?: number | string
  salesCount?: number
}

/** The five money fields of a SKU. */
export const SKU_MONEY_FIELDS = ['price', 'marketPrice', 'costPrice', 'firstBrokeragePrice', 'secondBrokeragePrice'] as const
