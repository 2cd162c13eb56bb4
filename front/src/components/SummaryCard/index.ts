export { default as SummaryCard } from './src/SummaryCard.vue'
export { default as RelativeRate } from './src/RelativeRate.vue'
