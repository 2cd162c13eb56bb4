// "重答": the question's folder is emptied and its materials fetched and opened afresh, after the
// student typed a four-digit code into a box that closes by itself after 20 seconds.

import { ref } from 'vue'

import { ElMessage } from '@/plugins/elementFeedback'
import { useExamStore } from '@/store/modules/exam'
import type { ExamQuestion } from '@/views/examPaper/workspace/types'
import {
  downloadFile,
  questionFolder,
  removeDirectory,
} from '@/views/examPaper/workspace/workspaceFolder'

import type { ExamPageState } from '../page/examPageState'
import { generateRandomCode } from '../page/fourDigitCode'

import { enterAnswerView } from './answerViewWindow'
import { pageWorkspaceRoot } from './examIdentity'
import { TEXT } from './navTexts'
import { openMaterial, openSimulatedWindow, workFiles } from './questionOpener'

export const RESET_SECONDS = 20

/** Empties the question's folder, downloads its materials again and reopens it. */
export async function resetQuestion(state: ExamPageState, question: ExamQuestion): Promise<void> {
  const files = question.fileUploads ?? []
  if (files.length === 0) {
    ElMessage.error(TEXT.noQuestionFile)
    return
  }
  const root = pageWorkspaceRoot(state)
  const folder = questionFolder(root, question.subjectName, question.quNum)
  useExamStore().DirPath = folder
  try {
    // Only this question's folder: it must lie inside this attempt's root.
    await removeDirectory(folder, root)
  } catch (error) {
    console.error(TEXT.clearFolderFailedLog, error)
    return
  }
  try {
    for (const file of files.filter((entry) => entry.fileType !== '2')) {
      await downloadFile(file.url, question.quId, question.subjectName, file.fileName, question.quNum)
    }
    if (!openSimulatedWindow(question.subjectName)) {
      const [first] = workFiles(question)
      if (first !== undefined) await openMaterial(root, question, first, 'reset')
    }
    await enterAnswerView()
  } catch (error) {
    console.error('[重答] 失败:', error)
    ElMessage.error(TEXT.resetFailed)
  }
}

export function useQuestionReset(state: ExamPageState, current: () => ExamQuestion | undefined) {
  const visible = ref(false)
  const working = ref(false)
  const secondsLeft = ref(RESET_SECONDS)
  const code = ref('')
  const typedCode = ref('')
  let countdown: ReturnType<typeof setInterval> | null = null
  let deadline: ReturnType<typeof setTimeout> | null = null

  function stopTimers(): void {
    if (countdown !== null) clearInterval(countdown)
    if (deadline !== null) clearTimeout(deadline)
    countdown = null
    deadline = null
  }

  function close(): void {
    stopTimers()
    visible.value = false
    working.value = false
  }

  function handleRefresh(): void {
    stopTimers()
    code.value = generateRandomCode()
    typedCode.value = ''
    secondsLeft.value = RESET_SECONDS
    visible.value = true
    countdown = setInterval(() => {
      secondsLeft.value -= 1
      if (secondsLeft.value <= 0) close()
    }, 1000)
    deadline = setTimeout(close, RESET_SECONDS * 1000)
  }

  async function confirm(): Promise<void> {
    if (!visible.value || working.value) return
    stopTimers()
    if (typedCode.value.trim() !== code.value) {
      ElMessage.error(TEXT.wrongCode)
      close()
      return
    }
    const question = current()
    if (question === undefined) {
      ElMessage.error(TEXT.noQuestionFile)
      close()
      return
    }
    working.value = true
    try {
      await resetQuestion(state, question)
    } finally {
      close()
    }
  }

  function setTypedCode(text: string): void {
    typedCode.value = text
  }

  return {
    visible,
    working,
    secondsLeft,
    code,
    typedCode,
    setTypedCode,
    handleRefresh,
    confirm,
    cancel: close,
  }
}
