import type { FeedbackWidgets } from '@/plugins/feedbackOnDemand'
import { loadFeedback } from '@/plugins/feedbackOnDemand'
import { isNonEmptyString, isRecord } from '@/utils/typeGuards'

import { SIGN_IN_NAME_KEY, config } from './config'
import { envelopeCode } from './envelope'
import { defaultMessageFor } from './errorCode'
import { postForcedLogout } from './plainClient'

export const FORCED_LOGOUT_TEXTS = {
  confirm: '该账号已登录，是否输入管理员密码，强制登出该账号？',
  confirmTitle: '提示',
  promptTitle: '输入管理员密码',
  prompt: '请输入管理员密码进行身份验证',
  placeholder: '请输入管理员密码',
  emptyPassword: '密码不能为空',
  invalidPassword: '请输入有效的密码',
  ok: '确定',
  cancel: '取消',
  success: '强制登出成功',
  confirmCancelled: '用户取消了确认操作',
  promptCancelled: '用户取消了密码输入',
} as const

function replyMessage(reply: unknown, code: number): string {
  if (isRecord(reply) && isNonEmptyString(reply.msg)) return reply.msg
  return defaultMessageFor(code)
}

function replyDataText(reply: unknown): string {
  const data = isRecord(reply) ? reply.data : undefined
  if (data === undefined || data === null) return ''
  return typeof data === 'string' ? data : JSON.stringify(data)
}

async function askToForce({ ElMessageBox }: FeedbackWidgets): Promise<boolean> {
  try {
    await ElMessageBox.confirm(FORCED_LOGOUT_TEXTS.confirm, FORCED_LOGOUT_TEXTS.confirmTitle, {
      confirmButtonText: FORCED_LOGOUT_TEXTS.ok,
      cancelButtonText: FORCED_LOGOUT_TEXTS.cancel,
      confirmButtonClass: 'el-button--success',
      cancelButtonClass: 'el-button--danger',
      closeOnClickModal: false,
    })
    return true
  } catch {
    console.info(FORCED_LOGOUT_TEXTS.confirmCancelled)
    return false
  }
}

async function askAdministratorPassword({ ElMessageBox }: FeedbackWidgets): Promise<string | null> {
  try {
    const { value } = await ElMessageBox.prompt(
      FORCED_LOGOUT_TEXTS.prompt,
      FORCED_LOGOUT_TEXTS.promptTitle,
      {
        confirmButtonText: FORCED_LOGOUT_TEXTS.ok,
        cancelButtonText: FORCED_LOGOUT_TEXTS.cancel,
        inputType: 'password',
        inputPlaceholder: FORCED_LOGOUT_TEXTS.placeholder,
        inputValidator: (input: string) => (input ? true : FORCED_LOGOUT_TEXTS.emptyPassword),
        inputErrorMessage: FORCED_LOGOUT_TEXTS.invalidPassword,
        closeOnClickModal: false,
      },
    )
    return value
  } catch {
    console.info(FORCED_LOGOUT_TEXTS.promptCancelled)
    return null
  }
}

/**
 * The dialog for an account that is signed in elsewhere: with the administrator's password the
 * other session is signed out. Success is announced only when the server accepted it; otherwise
 * its message is shown. The password never reaches the console.
 */
export async function runForcedLogout(): Promise<void> {
  let widgets: FeedbackWidgets
  try {
    widgets = await loadFeedback()
  } catch (error) {
    console.error(`[强制登出] 提示组件未加载，未显示: ${FORCED_LOGOUT_TEXTS.confirm}`, error)
    return
  }
  const { ElNotification } = widgets
  if (!(await askToForce(widgets))) return
  const password = await askAdministratorPassword(widgets)
  if (!password) return
  let reply: unknown
  try {
    reply = await postForcedLogout({
      loginOutPassword: password,
      username: window.localStorage.getItem(SIGN_IN_NAME_KEY),
    })
  } catch (error) {
    console.error('[强制登出] 请求失败:', error instanceof Error ? error.message : error)
    return
  }
  const code = envelopeCode(reply)
  if (code === config.result_code) {
    ElNotification.success({ title: FORCED_LOGOUT_TEXTS.success, message: replyDataText(reply) })
  } else {
    ElNotification.error({ title: replyMessage(reply, code) })
  }
}
