export { default as DocAlert } from './src/DocAlert.vue'
export { documentationAddress, documentationBase } from './src/docAddress'
