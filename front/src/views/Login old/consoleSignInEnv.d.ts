// Build settings of the console sign-in pages (Vite exposes VITE_* variables to the client code;
// set them in front/.env.local or the environment of the build).

interface ImportMetaEnv {
  /** "true": the sign-in, registration and reset forms ask for a captcha first. Default off. */
  readonly VITE_CONSOLE_CAPTCHA_ENABLE?: string
  /** "clickWord" asks for the word captcha instead of the slider. */
  readonly VITE_CONSOLE_CAPTCHA_TYPE?: string
  /** The tenant name the mobile sign-in form starts with. */
  readonly VITE_CONSOLE_DEFAULT_TENANT_NAME?: string
  /** The account the social sign-in form starts with; empty by default. */
  readonly VITE_SOCIAL_LOGIN_TENANT_NAME?: string
  readonly VITE_SOCIAL_LOGIN_USERNAME?: string
  readonly VITE_SOCIAL_LOGIN_PASSWORD?: string
}
