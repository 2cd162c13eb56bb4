// Build settings of the console sign-in pages (see front/.env).

const env = import.meta.env

/** Whether the sign-in, registration and reset forms ask for a captcha first. */
export const captchaEnable = env.VITE_CONSOLE_CAPTCHA_ENABLE === 'true'

/** The captcha the sign-in form asks for: the slider unless the build names the word captcha. */
export const signInCaptchaType: 'blockPuzzle' | 'clickWord' =
  env.VITE_CONSOLE_CAPTCHA_TYPE === 'clickWord' ? 'clickWord' : 'blockPuzzle'

/** Whether the forms ask for the tenant (school) and resolve it before every call. */
export const tenantEnable = true

/** The tenant name the mobile form starts with. */
export const defaultTenantName = env.VITE_CONSOLE_DEFAULT_TENANT_NAME ?? ''

/** The account the social sign-in form starts with; empty unless the build names one. */
export const socialDefaultAccount = {
  tenantName: env.VITE_SOCIAL_LOGIN_TENANT_NAME ?? '',
  username: env.VITE_SOCIAL_LOGIN_USERNAME ?? '',
  password: env.VITE_SOCIAL_LOGIN_PASSWORD ?? '',
}
