export { default as IFrame } from './src/IFrame.vue'
