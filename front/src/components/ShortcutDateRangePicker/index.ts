export { default as ShortcutDateRangePicker } from './src/ShortcutDateRangePicker.vue'
export { shortcutRange } from './src/shortcutRange'
