// The product fields a product widget may show, with their labels in the panels.

export const PRODUCT_FIELD_LABELS = {
  name: '商品名称',
  introduction: '商品简介',
  price: '商品价格',
  marketPrice: '市场价',
  salesCount: '商品销量',
  stock: '商品库存',
} as const

export type ProductField = keyof typeof PRODUCT_FIELD_LABELS

/** The panel rows of the given fields, in that order. */
export function productFieldRows<Field extends ProductField>(fields: readonly Field[]): { field: Field; label: string }[] {
  return fields.map((field) => ({ field, label: PRODUCT_FIELD_LABELS[field] }))
}
