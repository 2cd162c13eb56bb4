export { default as EChart } from './src/EChart.vue'
