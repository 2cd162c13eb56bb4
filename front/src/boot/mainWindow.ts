// The main window (`login`) starts every run at sign-in: a sign-in left stored from the last run is
// signed out first. The server may be unreachable or hang, so both waits are bounded and the local
// sign-in is forgotten anyway; the window must never stay on the placeholder.

import type { Router } from 'vue-router'

import { useUserStore } from '@/store/modules/user'
import { hasRawAccessToken } from '@/utils/auth'

import { withinTime } from './withinTime'

export const MAIN_WINDOW_LABEL = 'login'

/** How long the main window waits for the server during its boot. */
export const MAIN_WINDOW_SERVER_WAIT_MS = 5000

/**
 * Waits for the router's first navigation. In the main window a failed or hung first navigation
 * (it may load the user info from the server) is logged and the boot goes on to sign-in.
 */
export async function awaitFirstNavigation(
  router: Router,
  label: string,
  timeoutMs = MAIN_WINDOW_SERVER_WAIT_MS,
): Promise<void> {
  if (label !== MAIN_WINDOW_LABEL) {
    await router.isReady()
    return
  }
  try {
    await withinTime(router.isReady(), timeoutMs, 'The first navigation')
  } catch (error) {
    console.warn('[启动] 首次导航未完成，继续前往登录页:', error)
  }
}

export type StoredSignInOutcome = 'none' | 'signed-out' | 'cleared-locally'

/** Signs out a stored sign-in; when the server fails or does not answer, forgets it locally. */
export async function signOutStoredSignIn(
  timeoutMs = MAIN_WINDOW_SERVER_WAIT_MS,
): Promise<StoredSignInOutcome> {
  if (!hasRawAccessToken()) return 'none'
  const userStore = useUserStore()
  try {
    await userStore.loginOut({ timeoutMs })
    return 'signed-out'
  } catch (error) {
    userStore.clearLocalSignIn()
    console.warn('[启动] 服务器登出失败，已清除本地登录信息:', error)
    return 'cleared-locally'
  }
}

/** Boot step of the main window: sign a stored sign-in out, then open the sign-in page. */
export async function startAtSignIn(
  router: Router,
  timeoutMs = MAIN_WINDOW_SERVER_WAIT_MS,
): Promise<StoredSignInOutcome> {
  const outcome = await signOutStoredSignIn(timeoutMs)
  await router.replace({ name: 'Login' })
  return outcome
}
