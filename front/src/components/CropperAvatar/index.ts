export { default as CropperAvatar } from './src/CropperAvatar.vue'
export { default as CropperModal } from './src/CropperModal.vue'
export type { AvatarUpload, AvatarUploaded } from './src/avatarUpload'
