// The simple process designer and viewer: a SIMPLE model's node tree, edited and shown.
export { default as SimpleModelDesign } from './src/SimpleModelDesign.vue'
export { default as SimpleProcessDesigner } from './src/SimpleProcessDesigner.vue'
export { default as SimpleProcessModel } from './src/SimpleProcessModel.vue'
export { default as SimpleProcessViewer } from './src/SimpleProcessViewer.vue'
export { default as HttpRequestSetting } from './src/nodes-config/components/HttpRequestSetting.vue'
export { PROCESS_DATA_KEY } from './src/context'
export * from './src/consts'
