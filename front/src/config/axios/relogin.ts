import { t } from '@/hooks/web/useI18n'
import { loadFeedback } from '@/plugins/feedbackOnDemand'
import { deleteUserCache, removeToken } from '@/utils/auth'

/** Routes that survive a relogin: the page that reloads and the sign-in page. */
const KEPT_ROUTE_NAMES: readonly string[] = ['Redirect', 'Login']

/**
 * Whether this window already shows the relogin box. The permission guard also sets it while it
 * loads the user info, so that no box appears during that load.
 */
export const isRelogin = { show: false }

/** Timeout text with which every call that needs a new sign-in fails. */
export function reloginText(): string {
  return t('sys.api.timeoutMessage')
}

async function removeMenuRoutes(): Promise<void> {
  const { default: router } = await import('@/router')
  for (const route of router.getRoutes()) {
    const name = route.name
    if (name && !KEPT_ROUTE_NAMES.includes(String(name)) && router.hasRoute(name)) {
      router.removeRoute(name)
    }
  }
}

async function signInAgain(): Promise<void> {
  try {
    await removeMenuRoutes()
  } finally {
    deleteUserCache()
    removeToken()
    isRelogin.show = false
    // A fresh load starts the window again with its static routes only.
    window.location.reload()
  }
}

/**
 * Asks the user to sign in again, once per window. Resolves with nothing on a sign-in page (the
 * page handles it); otherwise fails with the timeout text as soon as the box is up, without
 * waiting for its answer.
 */
export function promptRelogin(): Promise<undefined> {
  if (isRelogin.show) return Promise.reject(new Error(reloginText()))
  if (window.location.href.includes('login')) return Promise.resolve(undefined)
  isRelogin.show = true
  const failed = () => Promise.reject(new Error(reloginText()))
  return loadFeedback().then(
    ({ ElMessageBox }) => {
      ElMessageBox.confirm(reloginText(), t('common.confirmTitle'), {
        showCancelButton: false,
        showClose: false,
        closeOnClickModal: false,
        closeOnPressEscape: false,
        confirmButtonText: t('login.relogin'),
        type: 'warning',
      })
        .then(signInAgain)
        .catch((error: unknown) => {
          console.error('[重新登录] 失败:', error)
        })
      return failed()
    },
    (error: unknown) => {
      // No box is up, so the next call that needs a new sign-in tries to show it again.
      isRelogin.show = false
      console.error(`[重新登录] 提示组件未加载，未显示: ${reloginText()}`, error)
      return failed()
    },
  )
}
