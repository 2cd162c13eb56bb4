// Handing the exam in: the server's silent-upload requests, "交卷" with its confirmations and
// code, and the end signal. One submission per page, shared by both paths; a failed hand-in
// keeps the archive and the workspace, says what failed and offers "重试" until it succeeds.

import { ref } from 'vue'
import type { Ref } from 'vue'
import { useRouter } from 'vue-router'
import type { MessageBoxState } from 'element-plus'

import { stopApps } from '@/api/exam/agent'
import { checkRunningPrograms } from '@/api/exam/whitelist'
import { ElMessage, ElMessageBox } from '@/plugins/elementFeedback'
import { useExamStore } from '@/store/modules/exam'
import { leaveAnswerView } from '@/views/examPaper/nav/answerViewWindow'

import type { ExamPageState } from '../page/examPageState'
import { generateRandomCode } from '../page/fourDigitCode'
import { showLoadingMask } from '../page/loadingMask'

import { stopScreenService } from './stopScreenService'
import { codeInputMessage } from './submitCode'
import { HandInStepError, createSubmissionMachine } from './submissionMachine'
import type { HandInOutcome, SubmissionPorts } from './submissionMachine'
import { createSubmissionPorts } from './submissionPorts'
import { SUBMIT_TEXT } from './submitTexts'

export { stopScreenService } from './stopScreenService'

export const CONFIRM_PAPER_ROUTE = '/examPaper/confirmPaper'

export interface SubmissionDeps {
  /** Closes the exam socket for good, so no end signal interrupts the hand-in. */
  closeExamSocket(): void
  /** Re-sends unsaved choices; resolves with how many are still unsaved. */
  flushPendingChoices(): Promise<number>
}

export interface Submission {
  submitting: Readonly<Ref<boolean>>
  /** "交卷" */
  handleConfirm(): Promise<void>
  /** The end signal. */
  handleAutoSubmit(): Promise<void>
  /** The server's silent-upload request. */
  handleFileUpload(): Promise<void>
  /** Leaving the page: silent-upload state reset. */
  dispose(): void
}

function unexpectedFailure(error: unknown): HandInOutcome {
  return { ok: false, error: error instanceof HandInStepError ? error : new HandInStepError('pack', error) }
}

export function useSubmission(
  state: ExamPageState,
  deps: SubmissionDeps,
  ports: SubmissionPorts = createSubmissionPorts(state, deps.flushPendingChoices),
): Submission {
  const router = useRouter()
  const exam = useExamStore()
  const machine = createSubmissionMachine(ports)
  const submitting = ref(false)
  const stopListening = machine.onChange(() => {
    submitting.value = machine.isSubmitting()
  })
  /** The manual boxes are open and no code was accepted yet. */
  let confirming = false
  let disposed = false

  function closeExamSocket(): void {
    try {
      deps.closeExamSocket()
    } catch (error) {
      console.error('[交卷] 关闭考试通信失败:', error)
    }
  }

  async function attemptHandIn(): Promise<HandInOutcome> {
    const mask = showLoadingMask(SUBMIT_TEXT.mask)
    try {
      return await machine.handIn()
    } catch (error) {
      return unexpectedFailure(error)
    } finally {
      mask.close()
    }
  }

  /** Blocks the page until the student presses "重试"; the box cannot be dismissed otherwise. */
  async function askRetry(error: HandInStepError): Promise<void> {
    await ElMessageBox.alert(`${error.message}。${SUBMIT_TEXT.failureKept}`, SUBMIT_TEXT.failureTitle, {
      type: 'error',
      confirmButtonText: SUBMIT_TEXT.retry,
      showClose: false,
      closeOnClickModal: false,
      closeOnPressEscape: false,
      closeOnHashChange: false,
    }).catch(() => undefined)
  }

  /** After a hand-in: the result page once it succeeded, else "重试" until it does. */
  async function conclude(first: HandInOutcome, failureLog: string): Promise<void> {
    let outcome = first
    while (!outcome.ok) {
      console.error(failureLog, outcome.error)
      if (disposed) return
      await askRetry(outcome.error)
      if (disposed) return
      outcome = await attemptHandIn()
    }
    await stopScreenService()
    machine.finishSubmission()
    await router.replace(CONFIRM_PAPER_ROUTE)
  }

  async function handleFileUpload(): Promise<void> {
    machine.requestSilentUpload()
  }

  async function closeAppsOutsideWhitelist(): Promise<void> {
    try {
      const { programs } = await checkRunningPrograms(false)
      if (programs.length === 0) return
      await stopApps(programs)
      console.info('[交卷] 已关闭白名单之外的程序:', programs)
    } catch (error) {
      console.error(SUBMIT_TEXT.closeAppsFailedLog, error)
    }
  }

  async function handleAutoSubmit(): Promise<void> {
    if (!machine.claimSubmission()) return
    // The end signal overrides a manual submission that has not got past its boxes.
    if (confirming) ElMessageBox.close()
    ElMessage.warning(SUBMIT_TEXT.autoSubmitToast)
    await closeAppsOutsideWhitelist()
    closeExamSocket()
    exam.remainingTime = state.formattedTime.value
    await leaveAnswerView({ maximise: true })
    await conclude(await attemptHandIn(), SUBMIT_TEXT.autoSubmitFailedLog)
  }

  function lockBox(box: MessageBoxState, inputDisabled: Ref<boolean>): void {
    box.confirmButtonLoading = true
    box.cancelButtonLoading = true
    box.confirmButtonText = SUBMIT_TEXT.submittingButton
    inputDisabled.value = true
  }

  function unlockBox(box: MessageBoxState, inputDisabled: Ref<boolean>): void {
    box.confirmButtonLoading = false
    box.cancelButtonLoading = false
    box.confirmButtonText = SUBMIT_TEXT.ok
    inputDisabled.value = false
  }

  /** The code box; resolves when it closed and, once the code was accepted, the hand-in ended. */
  async function confirmSubmission(): Promise<void> {
    const code = generateRandomCode()
    const typed = ref('')
    const inputDisabled = ref(false)
    let handIn: Promise<void> | null = null

    async function handInFromBox(box: MessageBoxState, done: () => void): Promise<void> {
      const mask = showLoadingMask(SUBMIT_TEXT.mask)
      let outcome: HandInOutcome
      try {
        closeExamSocket()
        exam.remainingTime = state.formattedTime.value
        outcome = await machine.handIn()
      } catch (error) {
        outcome = unexpectedFailure(error)
      } finally {
        unlockBox(box, inputDisabled)
        done()
        mask.close()
      }
      await conclude(outcome, SUBMIT_TEXT.packFailedLog)
    }

    await ElMessageBox({
      title: SUBMIT_TEXT.codeTitle,
      message: codeInputMessage(code, typed, inputDisabled),
      showCancelButton: true,
      confirmButtonText: SUBMIT_TEXT.ok,
      cancelButtonText: SUBMIT_TEXT.cancel,
      closeOnClickModal: false,
      closeOnHashChange: false,
      beforeClose: (action, box, done) => {
        if (inputDisabled.value) return
        lockBox(box, inputDisabled)
        if (action !== 'confirm') {
          unlockBox(box, inputDisabled)
          done()
          return
        }
        if (typed.value.trim() !== code) {
          ElMessage.error(SUBMIT_TEXT.wrongCode)
          unlockBox(box, inputDisabled)
          return
        }
        if (!machine.claimSubmission()) {
          unlockBox(box, inputDisabled)
          done()
          return
        }
        confirming = false
        handIn = handInFromBox(box, done)
      },
    }).catch(() => undefined)
    if (handIn !== null) await handIn
  }

  async function handleConfirm(): Promise<void> {
    if (machine.isSubmitting() || confirming || disposed) return
    confirming = true
    try {
      const confirmed = await ElMessageBox.confirm(
        `${SUBMIT_TEXT.confirmBefore}${state.unansweredCount.value}${SUBMIT_TEXT.confirmAfter}`,
        SUBMIT_TEXT.confirmTitle,
        {
          confirmButtonText: SUBMIT_TEXT.ok,
          cancelButtonText: SUBMIT_TEXT.cancel,
          closeOnClickModal: false,
          type: 'warning',
        },
      ).then(
        () => true,
        () => false,
      )
      if (!confirmed || machine.isSubmitting()) return
      let clear: boolean
      try {
        clear = (await checkRunningPrograms(true)).clear
      } catch (error) {
        console.error('[交卷] 白名单检查失败:', error)
        ElMessage.error(SUBMIT_TEXT.whitelistFailed)
        return
      }
      if (!clear || machine.isSubmitting()) return
      await confirmSubmission()
    } finally {
      confirming = false
    }
  }

  return {
    submitting,
    handleConfirm,
    handleAutoSubmit,
    handleFileUpload,
    dispose() {
      disposed = true
      machine.dispose()
      stopListening()
    },
  }
}
