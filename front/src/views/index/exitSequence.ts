// Leaving the application from the home and practice pages, and signing out back to sign-in.

import type { Router } from 'vue-router'

import { SIGN_IN_AFTER_SIGN_OUT, signOutAndCloseWindow, signOutOfSession } from '@/layout/endSession'

import { confirmBox } from './confirmBox'

export const EXIT_QUESTION = '确定要退出应用吗?'
export const EXIT_TITLE = '系统提示'
export const SIGN_OUT_QUESTION = '是否退出登录？'
export const SIGN_OUT_TITLE = '提示'

/** A key older builds kept the token under; removed on exit so no copy outlives the sign-in. */
const LEGACY_TOKEN_KEY = 'token'

/**
 * Asks, then signs out and closes the window. `beforeLeaving` runs once confirmed, before the
 * sign-out (a page drops its exam data there). Resolves true when the window was asked to close.
 */
export async function exitApplication(beforeLeaving?: () => void): Promise<boolean> {
  if (!(await confirmBox(EXIT_QUESTION, EXIT_TITLE))) return false
  beforeLeaving?.()
  localStorage.removeItem(LEGACY_TOKEN_KEY)
  return signOutAndCloseWindow()
}

/** Asks, then signs out and opens sign-in with the home page as the way back. */
export async function signOutToLogin(router: Router): Promise<boolean> {
  if (!(await confirmBox(SIGN_OUT_QUESTION, SIGN_OUT_TITLE))) return false
  if (!(await signOutOfSession())) return false
  await router.replace(SIGN_IN_AFTER_SIGN_OUT)
  return true
}
