export { default as Highlight } from './src/Highlight.vue'
export { splitByKeys } from './src/highlightParts'
