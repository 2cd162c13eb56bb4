// Signing in from the sign-in page: the configured server and school first, the companion and
// judging programs on the first sign-in of this window load, the tokens, then either the offer
// to resume an unfinished exam (the home page opens behind it) or the home page.

import { ElLoading } from 'element-plus'
import 'element-plus/es/components/loading/style/css'
import { reactive, ref } from 'vue'
import type { Router } from 'vue-router'

import { authLogin, getTenantIdByName } from '@/api/login'
import type { LoginReply, LoginRequest } from '@/api/login'
import { getReStartExamStatus } from '@/api/exam/resume'
import { showFeedback } from '@/plugins/feedbackOnDemand'
import { useExamStore } from '@/store/modules/exam'
import { useUserStore } from '@/store/modules/user'
import { removeLoginForm, setCachedTenantId, setLoginForm, setToken } from '@/utils/auth'
import type { TokenPair } from '@/utils/auth'
import { isNonEmptyString } from '@/utils/typeGuards'

import { hasKey, readKey, writeKey } from '../loginStorage'
import { LOGIN_TEXTS } from '../loginTexts'
import { parseResumeStatus } from '../resumeRecords'
import { startCompanionProgramsOnce, startJudgeProgram } from './companionPrograms'
import { offerResume } from './useExamResume'

const LOADING_BACKGROUND = 'rgba(34, 112, 195, 1)'
const SSO_MARK = 'sso'
const LOGIN_REDIRECT_PART = '/login?redirect='

/** The sign-in form as the page creates it. */
export function newLoginForm(): Required<
  Pick<LoginRequest, 'tenantName' | 'username' | 'password' | 'captchaVerification' | 'userType' | 'nickname' | 'rememberMe'>
> {
  return {
    tenantName: readKey('examServerName') ?? '',
    username: '',
    password: '',
    captchaVerification: '',
    userType: '2',
    nickname: '',
    rememberMe: false,
  }
}

function tokenPairOf(reply: LoginReply | null | undefined): TokenPair | null {
  if (!reply || !isNonEmptyString(reply.accessToken) || !isNonEmptyString(reply.refreshToken)) {
    return null
  }
  return { accessToken: reply.accessToken, refreshToken: reply.refreshToken }
}

/** What the page must have configured before anyone can sign in; the text to show, or null. */
export function missingConfiguration(): string | null {
  if (!hasKey('serverIP') || !hasKey('fullServerIP') || !hasKey('httpMode')) {
    return LOGIN_TEXTS.serverMissing
  }
  if (!hasKey('examServerName')) return LOGIN_TEXTS.siteMissing
  return null
}

export interface LoginOptions {
  router: Router
  /** Where to go after sign-in (the route's `redirect` query, else "/"). */
  redirect: () => string
  /** The form's own validation; the student form has no rules. */
  validate?: () => Promise<unknown>
}

export function useLogin({ router, redirect, validate }: LoginOptions) {
  const loginForm = reactive(newLoginForm())
  const loading = ref(false)

  async function getTenantId(): Promise<void> {
    setCachedTenantId(await getTenantIdByName(loginForm.tenantName))
  }

  async function navigateAfterSignIn(): Promise<void> {
    const target = redirect()
    if (target.includes(SSO_MARK)) {
      window.location.href = window.location.href.replace(LOGIN_REDIRECT_PART, '')
      return
    }
    await router.push({ path: target })
  }

  /** Signs in; resolves with whether the student is signed in. */
  async function handleLogin(): Promise<boolean> {
    const missing = missingConfiguration()
    if (missing !== null) {
      await showFeedback(({ ElMessage }) => ElMessage.error(missing), missing)
      return false
    }
    const exam = useExamStore()
    loading.value = true
    let mask: { close(): void } | undefined
    try {
      startCompanionProgramsOnce()
      await getTenantId()
      await validate?.()
      const data: LoginRequest = { ...loginForm, captchaVerification: '' }
      writeKey('signInName', data.username)
      exam.userName = data.username

      const reply = await authLogin(data)
      const tokens = tokenPairOf(reply)
      if (tokens === null) {
        // Not a sign-in: the judge is still started by the first one that succeeds.
        await showFeedback(({ ElMessage }) => ElMessage.error(LOGIN_TEXTS.loginFailed), LOGIN_TEXTS.loginFailed)
        return false
      }
      if (exam.isFirstLogin) void startJudgeProgram(readKey('serverIP') ?? '')
      exam.isFirstLogin = false

      mask = ElLoading.service({
        fullscreen: true,
        text: LOGIN_TEXTS.loadingSystem,
        background: LOADING_BACKGROUND,
      })
      if (loginForm.rememberMe) {
        // Remembering is a convenience: a failure to store the form never stops the sign-in.
        await setLoginForm({ ...loginForm }).catch((error: unknown) =>
          console.warn('[登录] 记住的表单未保存:', error instanceof Error ? error.message : error),
        )
      }
      else removeLoginForm()
      setToken(tokens)

      const unfinished = parseResumeStatus(await getReStartExamStatus())
      if (unfinished !== null) {
        const studentId = () => String(reply.userId ?? useUserStore().user.id)
        offerResume(unfinished, { router, studentId }).catch((error: unknown) =>
          console.error('[续考] 续考未完成:', error),
        )
      } else {
        exam.isBackPcExam = false
      }
      await navigateAfterSignIn()
      return true
    } catch (error) {
      // The HTTP client has shown the server's message already.
      console.error('[登录] 登录未完成:', error)
      return false
    } finally {
      loading.value = false
      mask?.close()
    }
  }

  return { loginForm, loading, handleLogin }
}
