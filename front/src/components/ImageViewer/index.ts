export { default as ImageViewer } from './src/ImageViewer.vue'
export { createImageViewer } from './src/createImageViewer'
export type { ImageViewerOptions } from './src/createImageViewer'
