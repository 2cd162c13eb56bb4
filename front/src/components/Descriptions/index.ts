import Descriptions from './Descriptions.vue'

export { Descriptions }
export type { DetailItemSchema } from './types'
