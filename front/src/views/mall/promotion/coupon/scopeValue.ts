// What the product pickers of the coupon and reward forms hand back, as the forms keep it.

/** The products' ids (a showcase of several products). */
export function asProductIds(value: number | number[]): number[] {
  return Array.isArray(value) ? value : [value]
}

/** The one category of a category-scope record. */
export function asCategory(value: number | number[] | undefined): number | undefined {
  return Array.isArray(value) ? value[0] : value
}
