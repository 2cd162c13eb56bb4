export { default as Editor } from './src/Editor.vue'
export { editorUploadRefusal, IMAGE_RULE, VIDEO_RULE } from './src/editorUploads'
