import Dialog from './Dialog.vue'

export { Dialog }
