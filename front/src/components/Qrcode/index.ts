export { default as Qrcode } from './src/Qrcode.vue'
export { errorCorrectionLevelOf, LOGO_DEFAULTS, logoOf } from './src/qrcodeOptions'
export type { QrcodeLogo, QrcodeTag, QrcodeText } from './src/qrcodeOptions'
