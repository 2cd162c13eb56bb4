// Ending the session of a window: the tool header's exit and user menu and the exam client's home
// and practice pages sign out the same way; they differ only in how they ask first.

import { getCurrentWindow } from '@/host'
import { useTagsViewStore } from '@/store/modules/tagsView'
import { useUserStore } from '@/store/modules/user'

/** Where a sign-out leads: sign-in, with the home page as the way back. */
export const SIGN_IN_AFTER_SIGN_OUT = '/login?redirect=/index'

/**
 * Signs out on the server and drops the visited-page tabs. False when the sign-out fails: the
 * window stays signed in (the HTTP client has shown its message).
 */
export async function signOutOfSession(): Promise<boolean> {
  try {
    await useUserStore().loginOut()
  } catch (error) {
    console.warn('[退出] 登出失败:', error)
    return false
  }
  useTagsViewStore().delAllViews()
  return true
}

/** Signs out, then closes the current window. True when the window was asked to close. */
export async function signOutAndCloseWindow(): Promise<boolean> {
  const current = getCurrentWindow()
  if (!(await signOutOfSession())) return false
  try {
    await current.close()
  } catch (error) {
    console.error('[退出] 关闭窗口失败:', error)
    return false
  }
  return true
}
