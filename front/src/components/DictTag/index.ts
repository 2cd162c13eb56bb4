import DictTag from './DictTag.vue'

export { DictTag }
export { dictTagItems, valueTexts } from './dictTagItems'
export type { DictTagItem, DictTagValue } from './dictTagItems'
