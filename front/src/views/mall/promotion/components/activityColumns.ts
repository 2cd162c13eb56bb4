// The extra SKU columns an activity kind adds to the chosen-product table.

import type { SkuRow } from '@/views/mall/product/spu/components'

export interface ActivityColumn {
  label: string
  /** Field of the SKU's `productConfig`. */
  field: string
  /** Decimals of the input: 2 for money, 0 for counts. */
  precision: number
  step?: number
  min?: number
  /** Upper bound of the input for this SKU (a discount's amount at most the SKU's price). */
  max?: (sku: SkuRow) => number | undefined
  /** Runs after the user changed the value (a discount fills its other field). */
  onInput?: (sku: SkuRow) => void
}
