// The product editor's SKU widgets, shared with the promotion forms.
export { default as ProductAttributes } from './ProductAttributes.vue'
export { default as ProductPropertyAddForm } from './ProductPropertyAddForm.vue'
export { default as SkuList } from './SkuList.vue'
export { DEFAULT_SKU_RULES } from './skuBuilder'
export type { PropertyAndValues, RuleConfig, SkuProperty, SkuRow } from './skuBuilder'
