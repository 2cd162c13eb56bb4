// Programs started beside the client on the first sign-in after the main window loaded: the
// companion programs from the installation folder, and the judging program through the agent.

import { getCurrentWindow, hostErrorText, resourceDir, runSidecar } from '@/host'
import { loadFeedback } from '@/plugins/feedbackOnDemand'

import { LOGIN_TEXTS } from '../loginTexts'

export const COMPANION_PROGRAMS = ['Applications', 'AppCheckClose'] as const

const JUDGE_STARTED = 'success'

// Module state lives exactly as long as this load of the window: a failed sign-in and the next
// attempt must not start a second copy of each program.
let companionsRequested = false

/** Has the host run each companion program once per window load; their outcome is only logged. */
export function startCompanionProgramsOnce(): void {
  if (companionsRequested) return
  companionsRequested = true
  for (const appName of COMPANION_PROGRAMS) {
    runSidecar(appName).then(
      (output) => console.info(`[伴随程序] ${appName} 已结束:`, output),
      (error: unknown) => console.warn(`[伴随程序] ${appName} 运行失败:`, hostErrorText(error)),
    )
  }
}

/** Shows why the judging program did not start; confirming closes the main window. */
function showJudgeFailure(text: string): void {
  loadFeedback().then(
    ({ ElMessageBox }) =>
      ElMessageBox.confirm(text, LOGIN_TEXTS.systemPrompt, {
        confirmButtonText: LOGIN_TEXTS.confirm,
        showCancelButton: false,
        showClose: false,
        closeOnPressEscape: false,
        closeOnClickModal: false,
        type: 'error',
      })
        .then(() => getCurrentWindow().close())
        .catch((error: unknown) => console.error('[判分程序] 关闭窗口失败:', error)),
    (error: unknown) => console.error(`[判分程序] 提示组件未加载，未显示: ${text}`, error),
  )
}

/**
 * Asks the local agent to start the judging program from the installation folder. A reply
 * other than "success" and a failed request (agent not running) both reach the student, since
 * without the judge no answer would be scored.
 */
export async function startJudgeProgram(serverAddress: string): Promise<void> {
  let reply: unknown
  try {
    // The agent's client (with axios) loads with this first call, not with the sign-in page.
    const { openJudgement } = await import('@/api/exam/agent')
    reply = await openJudgement(await resourceDir(), serverAddress)
  } catch (error) {
    console.error('[判分程序] 启动请求失败:', error)
    showJudgeFailure(`${LOGIN_TEXTS.judgeStartFailed}${hostErrorText(error)}`)
    return
  }
  if (reply !== JUDGE_STARTED) {
    console.error('[判分程序] 启动失败:', reply)
    showJudgeFailure(String(reply ?? ''))
  }
}
