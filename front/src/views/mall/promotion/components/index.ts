// The promotion forms' product picker and chosen-product table, shared with the other mall pages.
export { default as SpuSelect } from './SpuSelect.vue'
export { default as SpuAndSkuList } from './SpuAndSkuList.vue'
export type { ActivityColumn } from './activityColumns'
export type { ActivityKind, ActivitySku, ActivitySpu, SpuProperty } from './activityProducts'
