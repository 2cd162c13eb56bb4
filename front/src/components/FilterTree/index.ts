import FilterTree from './FilterTree.vue'

export type { FlatNode } from './FilterTree.vue'
export { FilterTree }
