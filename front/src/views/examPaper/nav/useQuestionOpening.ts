// The buttons that open a question's work: "答题", "试题文件夹", "标准答案", "试题解析", the sample
// pictures, and the way back from the answer strip.

import { ref } from 'vue'

import { checkRunningPrograms } from '@/api/exam/whitelist'
import { hostErrorText, revealItemInDir } from '@/host'
import { ElMessage } from '@/plugins/elementFeedback'
import { useDialogStore } from '@/store/modules/dialog'
import { openPictureDialog } from '@/views/examPaper/workspace/auxWindows'
import { urlExtension } from '@/views/examPaper/workspace/materialName'
import type { ExamQuestion } from '@/views/examPaper/workspace/types'
import {
  downloadFile,
  questionFolder,
  STANDARD_ANSWER_FOLDER,
} from '@/views/examPaper/workspace/workspaceFolder'

import type { ExamPageState } from '../page/examPageState'

import { markAnswered } from './answeredMarks'
import { enterAnswerView, leaveAnswerView, toggleCollapsedStrip } from './answerViewWindow'
import { pageWorkspaceRoot } from './examIdentity'
import { openDocument } from './documentOpener'
import { TEXT } from './navTexts'
import type { QuestionImage } from './questionContent'
import { isChoiceQuestion } from './questionContent'
import {
  openMaterial,
  openSimulatedWindow,
  revealFirstEntry,
  whitelistAllows,
  workFiles,
} from './questionOpener'

export interface OpeningDeps {
  state: ExamPageState
  currentQuestionId: () => string
  /** The question as the store lists it (undefined when it is not there). */
  findQuestion: (questionId: string) => ExamQuestion | undefined
  showChoiceStandardAnswer: () => void
  stopAlertTimers: () => void
}

function logFailure(what: string) {
  return (error: unknown) => console.error(`[打开试题] ${what}失败:`, error)
}

export function useQuestionOpening(deps: OpeningDeps) {
  const { state } = deps
  const isShowAnalysis = ref(false)
  /** The last standard-answer file fetched. */
  const FilesPath = ref('')

  async function openQuestionFile(): Promise<void> {
    if (!(await whitelistAllows(true))) return
    await enterAnswerView()
    const questionId = deps.currentQuestionId()
    await markAnswered(state, questionId)
    const question = deps.findQuestion(questionId)
    if (question === undefined) {
      ElMessage.error(TEXT.noQuestionFile)
      return
    }
    if (openSimulatedWindow(question.subjectName)) return
    const root = pageWorkspaceRoot(state)
    await Promise.all(
      workFiles(question).map((file) =>
        openMaterial(root, question, file, 'answer').catch(logFailure(file.url)),
      ),
    )
  }

  async function openFiles(): Promise<void> {
    const entering = enterAnswerView()
    const question = deps.findQuestion(deps.currentQuestionId())
    if (question !== undefined) {
      const folder = questionFolder(pageWorkspaceRoot(state), question.subjectName, question.quNum)
      await Promise.all(
        workFiles(question).map(() => revealFirstEntry(folder).catch(logFailure('打开试题文件夹'))),
      )
    }
    await entering
  }

  async function fetchStandardAnswers(question: ExamQuestion): Promise<void> {
    const files = question.fileUploads ?? []
    if (files.length === 0) {
      ElMessage.error(TEXT.noQuestionFile)
      return
    }
    const answers = files.filter((file) => file.fileType === '2')
    if (answers.length === 0) {
      ElMessage.error(TEXT.noStandardAnswerFile)
      return
    }
    for (const file of answers) {
      try {
        const saved = await downloadFile(
          file.url,
          question.quId,
          question.subjectName,
          file.fileName,
          question.quNum,
          STANDARD_ANSWER_FOLDER,
        )
        FilesPath.value = `${saved.filePath}\\${saved.fileName}`
        if (urlExtension(file.url).toLowerCase() === 'zip') await revealItemInDir(saved.filePath)
        else await openDocument(FilesPath.value)
      } catch (error) {
        console.error('[标准答案] 打开失败:', error)
        ElMessage.error(hostErrorText(error))
      }
    }
    await enterAnswerView()
  }

  async function getAnswer(): Promise<void> {
    const question = deps.findQuestion(deps.currentQuestionId())
    if (question === undefined) {
      ElMessage.error(TEXT.noQuestionFile)
      return
    }
    if (isChoiceQuestion(question)) {
      deps.showChoiceStandardAnswer()
      return
    }
    try {
      await fetchStandardAnswers(question)
    } catch (error) {
      console.error('[标准答案] 失败:', error)
      ElMessage.error(TEXT.standardAnswerDownloadFailed)
    }
  }

  function getAnalysis(): void {
    isShowAnalysis.value = true
  }

  async function handleBackView(): Promise<void> {
    let clear: boolean
    try {
      clear = (await checkRunningPrograms(true)).clear
    } catch (error) {
      console.error(TEXT.whitelistCheckFailedLog, error)
      ElMessage.error(TEXT.whitelistCheckFailed)
      return
    }
    if (!clear) return
    deps.stopAlertTimers()
    await leaveAnswerView()
  }

  async function handleMinimizeWindow(): Promise<void> {
    await toggleCollapsedStrip()
  }

  function openPicture(image: QuestionImage, index: number): void {
    const dialog = useDialogStore()
    dialog.setDialogMode('0')
    dialog.setDialogTitle(`样张${index + 1}`)
    dialog.setDialogUrl(image.src)
    openPictureDialog()
  }

  return {
    isShowAnalysis,
    FilesPath,
    openQuestionFile,
    openFiles,
    getAnswer,
    getAnalysis,
    handleBackView,
    handleMinimizeWindow,
    openPicture,
  }
}
