export { default as CardTitle } from './src/CardTitle.vue'
