export { default as Vue3Verify } from './Verify.vue'
export type { CaptchaType } from './captchaReply'
