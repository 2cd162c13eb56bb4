import { viewAt } from '@/router/viewRegistry'

/** The sign-in page's component, as the `Login` route loads it. */
export const SIGN_IN_VIEW = 'Login/index.vue'

/**
 * Starts fetching the sign-in page (and its styles) while the rest of the boot runs, so the
 * navigation to it finds it loaded instead of fetching it only then. The navigation itself
 * reports a page that cannot load; here the failure is only logged.
 */
export function prefetchSignInPage(load = viewAt(SIGN_IN_VIEW)): void {
  load().catch((error: unknown) => {
    console.error('[启动] 预取登录页失败:', error)
  })
}
