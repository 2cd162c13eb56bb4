// Steps every console sign-in form shares: resolving the tenant, the loading mask, storing the
// tokens and leaving for the page the sign-in was asked for.

import { ElLoading } from 'element-plus'
import 'element-plus/es/components/loading/style/css'
import type { RouteLocationNormalizedLoaded, Router } from 'vue-router'

import { getTenantByWebsite, getTenantIdByName } from '@/api/login'
import type { LoginReply } from '@/api/login'
import { t } from '@/hooks/web/useI18n'
import { ElMessage } from '@/plugins/elementFeedback'
import { useUserStore } from '@/store/modules/user'
import { deleteUserCache, setCachedTenantId, setToken } from '@/utils/auth'
import type { TokenPair } from '@/utils/auth'
import { isNonEmptyString } from '@/utils/typeGuards'

import { tenantEnable } from './consoleSignInSettings'

export const LOADING_TEXT = '正在加载系统中...'
const LOADING_BACKGROUND = 'rgba(0, 0, 0, 0.7)'
const SSO_MARK = 'sso'
const LOGIN_REDIRECT_PART = '/login?redirect='

/**
 * Looks the tenant up by name and keeps its id for the header of every call. An unknown name
 * shows login.invalidTenantName and gives false. Without the tenant switch there is nothing to do.
 */
export async function resolveTenant(tenantName: string): Promise<boolean> {
  if (!tenantEnable) return true
  const tenantId = await getTenantIdByName(tenantName)
  if (tenantId === null || tenantId === undefined || String(tenantId) === '') {
    ElMessage.error(t('login.invalidTenantName'))
    return false
  }
  setCachedTenantId(tenantId)
  return true
}

let siteLookup: Promise<string | null> | null = null

/**
 * The tenant that serves this page's host, or null; its id is kept when there is one. The forms
 * of one page share one lookup.
 */
export function tenantOfThisSite(): Promise<string | null> {
  siteLookup ??= lookUpSiteTenant()
  return siteLookup
}

/** The next page asks the server again. */
export function forgetSiteTenant(): void {
  siteLookup = null
}

async function lookUpSiteTenant(): Promise<string | null> {
  if (!tenantEnable) return null
  try {
    const tenant = await getTenantByWebsite(window.location.host)
    if (!tenant || !isNonEmptyString(tenant.name)) return null
    setCachedTenantId(tenant.id)
    return tenant.name
  } catch (error) {
    console.error('[登录] 按网址查找租户失败:', error)
    return null
  }
}

export function tokenPairOf(reply: LoginReply | null | undefined): TokenPair | null {
  if (!reply || !isNonEmptyString(reply.accessToken) || !isNonEmptyString(reply.refreshToken)) {
    return null
  }
  return { accessToken: reply.accessToken, refreshToken: reply.refreshToken }
}

/** The full-screen mask shown while the signed-in console loads. */
export function openLoadingMask(): { close(): void } {
  return ElLoading.service({ fullscreen: true, text: LOADING_TEXT, background: LOADING_BACKGROUND })
}

/**
 * Keeps the new sign-in. The previous user's cached permissions and menus are dropped, so that
 * the next navigation loads the new user's.
 */
export function storeSignIn(tokens: TokenPair): void {
  deleteUserCache()
  useUserStore().resetState()
  setToken(tokens)
}

/** The query parameter redirect of the current address, "/" when there is none. */
export function redirectOf(route: RouteLocationNormalizedLoaded): string {
  const value = route.query.redirect
  const first = Array.isArray(value) ? value[0] : value
  return typeof first === 'string' && first !== '' ? first : '/'
}

/** Leaves for the page the sign-in was asked for; an SSO hand-over reloads its own address. */
export async function navigateAfterSignIn(router: Router, redirect: string): Promise<void> {
  if (redirect.includes(SSO_MARK)) {
    window.location.href = window.location.href.replace(LOGIN_REDIRECT_PART, '')
    return
  }
  await router.push({ path: redirect })
}
