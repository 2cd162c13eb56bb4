import DictSelect from './DictSelect.vue'

export { DictSelect }
