export { default as InputPassword } from './src/InputPassword.vue'
export { NO_PASSWORD_SCORE, passwordScore } from './src/passwordStrength'
