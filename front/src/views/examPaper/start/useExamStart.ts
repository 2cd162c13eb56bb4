// The exam page from the moment it shows until it is left: marks, the hand-in timer, the
// "trigger-action" listener, monitoring, then one of three starts (change of PC, return to an
// unfinished paper, new exam), the exam WebSocket, and the release of all of it.

import { nextTick } from 'vue'
import { useRouter } from 'vue-router'

import { getIpv4Address } from '@/api/exam/agent'
import { SERVER_ADDRESS_KEY } from '@/config/axios/config'
import { listen } from '@/host'
import type { UnlistenFn } from '@/host'
import { useExamStore } from '@/store/modules/exam'
import { useUserStore } from '@/store/modules/user'
import { getTemporaryId } from '@/utils/temporaryId'
import { WindowManager } from '@/utils/windowManager'
import { leaveAnswerView } from '@/views/examPaper/nav/answerViewWindow'

import type { ExamPageState } from '../page/examPageState'
import { showLoadingMask } from '../page/loadingMask'
import type { LoadingMask } from '../page/loadingMask'

import { createStartExam, createStuMonitor } from './examApi'
import { handleWebSocketMessage } from './examPush'
import { ExamSocket } from './examSocket'
import { examSocketUrl, SERVER_IP_KEY } from './examSocketAddress'
import { createJudgeAlerts } from './judgeAlerts'
import { readStoredMarks, marksFrom } from './marks'
import { downloadMaterials } from './materialDownload'
import { releaseLockdown, startMonitoring, stopAgentServices } from './monitoring'
import type { AgentService } from './monitoring'
import { askDownloadRetry, askIpv4Retry, closeStartPrompts } from './startPrompts'
import { START_TEXT } from './startTexts'

export interface ExamStartHooks {
  /** A push whose `upload` is 0. */
  onSilentUploadRequest(): void
  /** A push whose `endStatus` is 0. */
  onEndSignal(): void
  selectStoredChoiceOfFirstQuestion(): void
  /** Sends the stored choices to the judge again; resolves with how many it did not take. */
  resendChoices(answers: ReadonlyArray<readonly [questionId: string, answerId: string]>): Promise<number>
}

export interface ExamStart {
  /** The whole mount sequence. */
  start(): Promise<void>
  /**
   * Closes the exam socket for good before a hand-in, so no end signal interrupts it. The server
   * is told the attempt is over only once the answers reached it (the submission does that).
   */
  closeExamSocket(): void
  /** The 3 s full-screen re-assertion timers. */
  stopAlertTimers(): void
  /** Leaving the page: sockets, timers, lockdown, always-on-top, listener, unused services. */
  dispose(): void
}

export const TRIGGER_ACTION_EVENT = 'trigger-action'
export const INFO_ENTER_PATH = '/examPaper/infoEnter'
const WS_TOKEN_KEY = 'wsToken'
const FILE_RANDOM_NUM_KEY = 'fileRandomNum'
const CHOICE_SUBJECT = '选择题'
const MINUTE_MS = 60000

export function useExamStart(state: ExamPageState, hooks: ExamStartHooks): ExamStart {
  const exam = useExamStore()
  const router = useRouter()
  const alerts = createJudgeAlerts(state, () => exam.isAnswerView)

  let disposed = false
  let examSocket: ExamSocket | null = null
  let allowSubmitTimer: ReturnType<typeof setTimeout> | undefined
  let unlistenTrigger: UnlistenFn | null = null
  let mask: LoadingMask | null = null
  let startedServices: AgentService[] = []
  /** Whether the attempt went ahead (registered, or resumed on another PC). */
  let examGoesAhead = false
  let endSignalled = false
  /** Set once the submission ended the attempt: no exam socket may open after that. */
  let examSocketEnded = false

  const stuId = () => String(useUserStore().getUser.id)

  function takeStoredMarks(): void {
    const { marks, rewrite } = readStoredMarks()
    state.clickedButtons.value = marks
    if (rewrite) exam.pushClickedButton(marks)
  }

  function startAllowSubmitTimer(): void {
    const minutes = Number(exam.examTime.allowSubmission)
    if (Number.isFinite(minutes) && minutes > 0) {
      allowSubmitTimer = setTimeout(() => {
        state.allowSubmit.value = true
      }, minutes * MINUTE_MS)
    } else {
      state.allowSubmit.value = true
    }
  }

  async function listenTriggerAction(): Promise<void> {
    try {
      const unlisten = await listen<unknown>(TRIGGER_ACTION_EVENT, (event) => {
        const payload = event.payload
        if (typeof payload === 'object' && payload !== null && 'action' in payload) {
          if (payload.action === 'enter') void leaveAnswerView()
        }
      })
      if (disposed) void unlisten()
      else unlistenTrigger = unlisten
    } catch (error) {
      console.error(START_TEXT.triggerListenFailedLog, error)
    }
  }

  function connectWebSocket(token: string): void {
    if (disposed || examSocketEnded) return
    examSocket?.stop()
    const server = {
      serverIP: localStorage.getItem(SERVER_IP_KEY),
      serverAddress: localStorage.getItem(SERVER_ADDRESS_KEY),
    }
    examSocket = new ExamSocket(examSocketUrl(server, token), (push) =>
      handleWebSocketMessage(push, state, {
        onSilentUploadRequest: () => hooks.onSilentUploadRequest(),
        onEndSignal: () => {
          // The end is handed in once, however many pushes repeat it.
          if (endSignalled) return
          endSignalled = true
          hooks.onEndSignal()
        },
      }),
    )
    examSocket.open()
  }

  async function sendStartExamMessage(): Promise<void> {
    try {
      const token = await createStartExam({
        startTimes: String(state.totalTime.value),
        times: '',
        taskId: exam.setExamId,
        delayTime: 0,
        paperId: exam.selectedPaper,
      })
      connectWebSocket(token)
    } catch (error) {
      console.error(START_TEXT.startMessageFailedLog, error)
    }
  }

  /** This PC's address; asks the student to retry while the agent does not answer. */
  async function ipv4Address(): Promise<string | null> {
    for (;;) {
      try {
        return await getIpv4Address()
      } catch (error) {
        console.error(START_TEXT.ipv4FailedLog, error)
        if (disposed || !(await askIpv4Retry())) return null
      }
    }
  }

  async function register(): Promise<boolean> {
    const ip = await ipv4Address()
    if (ip === null || disposed) return false
    try {
      state.totalTime.value = await createStuMonitor({
        stuId: stuId(),
        paperId: exam.selectedPaper,
        taskId: exam.setExamId,
        ip,
        temporaryId: getTemporaryId(),
      })
      return true
    } catch (error) {
      console.error(START_TEXT.registrationFailedLog, error)
      return false
    }
  }

  async function downLoadAllFiles(): Promise<void> {
    const done = new Set<string>()
    mask = showLoadingMask(START_TEXT.downloadMask)
    for (;;) {
      try {
        await downloadMaterials(done)
        break
      } catch (error) {
        console.error(START_TEXT.downloadFailedLog, error)
        mask.close()
        mask = null
        if (disposed || !(await askDownloadRetry(error)) || disposed) return
        mask = showLoadingMask(START_TEXT.downloadMask)
      }
    }
    if (disposed) return
    state.downloadOver.value = true
    await sendStartExamMessage()
    mask?.close()
    mask = null
  }

  function resumeOnAnotherPc(): void {
    state.downloadOver.value = true
    state.fileRandomNum.value = localStorage.getItem(FILE_RANDOM_NUM_KEY) ?? ''
    state.clickedButtons.value = { ...exam.clickedButtons }
    hooks.selectStoredChoiceOfFirstQuestion()
    const token = localStorage.getItem(WS_TOKEN_KEY)
    if (token !== null && token !== '') connectWebSocket(token)
    exam.isBackPcExam = false
  }

  async function resendStoredChoices(): Promise<void> {
    const answers = exam.choiceAnswer
    const stored = exam.examQuestionList
      .filter((question) => question.subjectName === CHOICE_SUBJECT && answers[question.quId] !== undefined)
      .map((question) => [question.quId, answers[question.quId]!] as const)
    if (stored.length === 0) return
    try {
      const unsaved = await hooks.resendChoices(stored)
      // Still pending: the next choice and the hand-in send them again.
      if (unsaved > 0) console.error(START_TEXT.resendChoiceFailedLog, unsaved)
    } catch (error) {
      console.error(START_TEXT.resendChoiceFailedLog, error)
    }
  }

  async function returnToUnfinishedPaper(): Promise<void> {
    state.fileRandomNum.value = localStorage.getItem(FILE_RANDOM_NUM_KEY) ?? ''
    await sendStartExamMessage()
    if (disposed) return
    state.downloadOver.value = true
    await nextTick()
    const { marks, rewrite } = marksFrom(exam.clickedButtons)
    state.clickedButtons.value = marks
    if (rewrite) exam.pushClickedButton(marks)
    hooks.selectStoredChoiceOfFirstQuestion()
    await resendStoredChoices()
  }

  async function startNewExam(): Promise<void> {
    exam.getFileRandomNum()
    state.fileRandomNum.value = localStorage.getItem(FILE_RANDOM_NUM_KEY) ?? ''
    state.clickedButtons.value = {}
    exam.pushClickedButton({})
    await downLoadAllFiles()
  }

  async function start(): Promise<void> {
    takeStoredMarks()
    startAllowSubmitTimer()
    await listenTriggerAction()
    if (disposed) return
    try {
      startedServices = await startMonitoring(exam.buttonEnable, alerts)
    } catch (error) {
      console.error(START_TEXT.monitoringFailedLog, error)
    }
    if (disposed) {
      // Left while the services were starting: undo what started after the release.
      releaseLockdown()
      await stopStartedServices()
      return
    }
    if (exam.isBackPcExam) {
      examGoesAhead = true
      resumeOnAnotherPc()
      return
    }
    if (!(await register())) {
      await stopStartedServices()
      if (!disposed) await router.replace(INFO_ENTER_PATH)
      return
    }
    examGoesAhead = true
    if (disposed) return
    if (exam.isBackExam) await returnToUnfinishedPaper()
    else await startNewExam()
  }

  /** The agent services this page started for an exam that does not go ahead. */
  async function stopStartedServices(): Promise<void> {
    const services = startedServices
    startedServices = []
    await stopAgentServices(services)
  }

  function closeExamSocket(): void {
    examSocketEnded = true
    examSocket?.stop()
  }

  function dispose(): void {
    if (disposed) return
    disposed = true
    examSocket?.stop()
    alerts.close()
    clearTimeout(allowSubmitTimer)
    mask?.close()
    mask = null
    closeStartPrompts()
    releaseLockdown()
    void WindowManager.setAlwaysOnTop(false)
    if (unlistenTrigger !== null) {
      unlistenTrigger().catch((error: unknown) => {
        console.error(START_TEXT.triggerUnlistenFailedLog, error)
      })
      unlistenTrigger = null
    }
    // The exam never went ahead: the agent's services started for it must not outlive the page.
    if (!examGoesAhead) void stopStartedServices()
  }

  return { start, closeExamSocket, stopAlertTimers: alerts.stopAlertTimers, dispose }
}
