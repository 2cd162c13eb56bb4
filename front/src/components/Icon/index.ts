export { default as Icon } from './src/Icon.vue'
export { iconSourceOf, SPRITE_ICON_PREFIX } from './src/iconName'
export type { IconSource } from './src/iconName'
export { bundledIconSets, isBundledIconSet, setupOfflineIcons } from './src/offlineIcons'
