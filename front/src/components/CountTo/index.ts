export { default as CountTo } from './src/CountTo.vue'
export { easeOutExpo, formatCount } from './src/countTo'
